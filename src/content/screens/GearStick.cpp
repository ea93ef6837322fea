/*
 * Builds the manual gear gate: a plate with four lanes of slots, a knob to drag between them, and
 * a display that shows the chosen gear. CutGate makes the slots and returns their rectangles,
 * which the knob keeps as the places it can go. The knob and the GearboxController share one
 * label, and GearFlash supplies the animator that colours the knob by gear number. Finishing a
 * drag also reports to the tutorial hint offered here.
 */
#include "content/screens/GearStick.h"

#include "content/screens/Tutorials.h"
#include "content/theme/Kit.h"
#include "game/vehicles/gears/DraggableHandle.h"
#include "game/vehicles/gears/GearControls.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

constexpr int kLanes = 4;
constexpr float kLaneGap = 76;
constexpr float kThrow = 68;  ///< From neutral to a gear.
constexpr float kGroove = 20;
constexpr float kKnobSize = 72;
const Vec2 kGateSize{kLaneGap * (kLanes - 1), kThrow * 2};
const Vec2 kPlateSize = kGateSize + Vec2{92, 148};

// Position from the middle of the gate, which is 228 wide: lanes 0 to 3 lie at -114, -38, 38 and
// 114. A side of 1 is the top, 0 neutral and -1 the bottom.
Vec2 SlotPosition(int lane, float side) {
    return {static_cast<float>(lane) * kLaneGap - kGateSize.x / 2, side * kThrow};
}

Box Slot(Box gate, const std::string& label, int gear, const Vec2& position) {
    auto node = Child<GearNode>(gate, "Gear " + label).Size(kGroove, kGroove).At(Align::Centre, position);
    node.Owner().AddComponent<CircleCollider2D>();
    node->gearNumber = gear;
    node->nodeRadius = 24;
    // Neutral slots get no label.
    if (gear == 0) return node;
    // Pushes the label away from the centre line, whichever side the slot is on: a slot at 68 has
    // its label at 122, one at -68 at -122.
    const Vec2 beyond{0, std::copysign(54.0f, position.y)};
    HudText(gate, label, Theme::kBodySize)
        .Tint(gear < 0 ? Theme::kBad : Theme::kText)
        .Size(40, 32)
        .At(Align::Centre, position + beyond);
    return node;
}

/// Odd gears are at the top. Reverse takes the place of an eighth.
DraggableHandle::Slots CutGate(Box gate) {
    DraggableHandle::Slots slots;
    Plate(gate, Theme::kInk, Theme::kRound).Size(kGateSize.x + kGroove, kGroove).At(Align::Centre, {0, 0});
    for (int lane = 0; lane < kLanes; ++lane) {
        Plate(gate, Theme::kInk, Theme::kRound)
            .Size(kGroove, kGateSize.y + kGroove)
            .At(Align::Centre, SlotPosition(lane, 0));
        const int top = 2 * lane + 1;
        // Lane 0 gets 1 and 2, lane 1 gets 3 and 4, lane 2 gets 5 and 6. In lane 3 the top is 7,
        // the last forward gear, so the bottom becomes -1 for reverse.
        const int bottom = top < DraggableHandle::kForwardGears ? top + 1 : -1;
        // Each lane adds top, neutral and bottom in that order, so lane n starts at index 3n.
        // GearStick relies on this when it picks the slots for the hint.
        slots.emplace_back(Slot(gate, std::to_string(top), top, SlotPosition(lane, 1)).GetRect());
        slots.emplace_back(Slot(gate, "N", 0, SlotPosition(lane, 0)).GetRect());
        slots.emplace_back(
            Slot(gate, bottom < 0 ? "R" : std::to_string(bottom), bottom, SlotPosition(lane, -1)).GetRect());
    }
    return slots;
}

/// The knob flashes as a gear goes in, and is red while the truck is set to go backwards.
Animator& GearFlash(const Widget<UI::RectangleGraphic>& face) {
    auto& animator = face.Owner().AddComponent<Animator>();
    // One state for each value of "GearNumber", with 0 standing for backwards. Each fades from
    // white to its colour in 0.2 seconds and then keeps it.
    for (int number = 0; number <= DraggableHandle::kForwardGears; ++number) {
        const Color color = number == 0 ? Theme::kBad : Theme::kAccent;
        const auto pose = [&graphic = *face, color](float t) { graphic.SetColor(Lerp(kWhite, color, t)); };
        animator.AddState({.name = std::to_string(number), .seconds = 0.2f, .pose = pose});
        animator.When("GearNumber", number, std::to_string(number));
    }
    return animator;
}

}  // namespace

Widget<RectTransform> GearStick(Box parent) {
    auto area = Area(parent, "Manual gears").Fill();
    auto plate = Plate(area, Theme::kRaised.WithAlpha(0.85f)).Named("Gear gate").Size(kPlateSize.x, kPlateSize.y);
    plate.At(Align::BottomRight, {368, 224});
    Frame(plate, kWhite.WithAlpha(0.35f), 2);
    auto gate = Area(plate, "Gate").Size(kGateSize.x, kGateSize.y).At(Align::Centre, {0, 0});
    const auto slots = CutGate(gate);

    auto knob = Child<DraggableHandle>(gate, "GEAR STICK").Size(Theme::kTouchSize, Theme::kTouchSize);
    // Starts in neutral between third and fourth, to match the "N" on its face.
    knob.At(Align::Centre, SlotPosition(1, 0));
    // A fully transparent image takes the pointer over the whole touch size, which may differ from
    // the 72 units of the visible face.
    knob.Owner().AddComponent<Image>().SetColor(kClear);
    knob.Owner().AddComponent<CircleCollider2D>().radius = 6;
    auto face =
        Plate(knob, kWhite, Theme::kRound).Tint(Theme::kAccent).Size(kKnobSize, kKnobSize).At(Align::Centre, {0, 0});
    Frame(face, kWhite.WithAlpha(0.55f), 3, Theme::kRound);
    knob->gearText = Heading(face, "N").Tint(Theme::kOnAccent).Aligned(Align::Centre).Fill();
    knob->boundaryRect = gate;
    knob->rectTransforms = slots;

    auto& display = plate.Owner().AddComponent<GearboxController>();
    display.animatorController = GearFlash(face);
    display.gearLabel = knob->gearText;
    display.canvasGroup = plate.Owner().AddComponent<CanvasGroup>();

    // Index 0 is first gear and index 2 second, so the hint shows a straight pull down lane 0.
    const Box first = *slots[0];
    const Box second = *slots[2];
    OfferDragHint(area, "gear-stick", plate, first, second);
    knob->OnDragEnded.Wire([] {
        LevelArchitecture::MissionSystem::Tutorial::TutorialRegistry::NotifyInteracted(HintTarget("gear-stick"));
    });
    return area;
}

}  // namespace Vrell::Content
