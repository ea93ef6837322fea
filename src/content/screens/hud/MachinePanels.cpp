/*
 * Builds the panels for machines that are worked with sliders. Lever makes the common part: a
 * slider, a spring component on it and keys that push it as a pointer would. AxisLever turns that
 * into a two-way control and InteractionLever into a one-way one. Crane and vehicle panels take
 * their axis levers as a set of three, in which the index is also the slot used for hints, so the
 * order lift, move, slide must stay the same throughout.
 */
#include "content/screens/hud/MachinePanels.h"

#include <utility>

#include "content/screens/Interface.h"
#include "content/screens/Tutorials.h"
#include "content/screens/hud/DrivingPanels.h"
#include "content/theme/Kit.h"
#include "content/theme/Shortcuts.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/hud/machines/InteractiveAnimHUDView.h"
#include "game/hud/machines/MachineHUDViews.h"

using namespace Engine;
using namespace Vrell::UI::GamePlay::HUD;
using Vrell::LevelArchitecture::MissionSystem::Tutorial::TutorialRegistry;

namespace Vrell::Content {
namespace {

constexpr float kThickness = 120;
constexpr float kLength = 380;
constexpr float kEdge = 64;  // From the screen's, with room for a label that is wider than its slider.
/// A crane runs at full speed until its slider is all but home, so that must not take long.
constexpr float kSpringSpeed = 45;

/// The keys that push a control one way and the other.
struct Keys {
    // An empty list never counts as held, so a one-way control just leaves the negative keys out.
    std::vector<Key> positive;
    std::vector<Key> negative;
    const char* cap = "";
};

/// Lets keys hold the control on its object, whenever a pointer could.
class HeldByKeys : public Component {
public:
    Keys keys;
    Signal<float> pushed;  ///< Each change, to -1, 0 or 1.

protected:
    // Keys for both ways cancel out to 0. A held key counts only while some point of the control
    // can be reached, so a window that covers the control also lets go of it.
    void OnFrame() override {
        const auto any = [](const std::vector<Key>& list) {
            return std::ranges::any_of(list, Input::IsHeld) ? 1.0f : 0.0f;
        };
        const float wanted = any(keys.positive) - any(keys.negative);
        Push(wanted != 0 && Pointers::ReachablePoint(Owner()) ? wanted : 0);
    }
    // No more frames come once the control is disabled, so a key held at that moment has to be
    // released here or the control would stay pushed.
    void OnDisable() override { Push(0); }

private:
    void Push(float value) {
        // Stores the new value and compares the old one with it, so listeners hear of changes
        // only: the frames 0, 1, 1, 0 raise 1 and then 0.
        if (std::exchange(held, value) != value) pushed.Raise(value);
    }

    float held = 0;
};

// Returns the component, so that the caller can wire its signal. Without that the keys have no
// effect.
HeldByKeys& WithKeys(Box control, const Keys& keys) {
    AddKeyCap(control, keys.cap);
    auto& holder = control.Owner().AddComponent<HeldByKeys>();
    holder.keys = keys;
    return holder;
}

/// A machine is driven, or else nobody is at any wheel: this shows the driving controls only in the first case, and
/// moves the one slider out of their way.
class CabIfDriven : public Component {
public:
    // Both are set by BuildMachinePanel and must be there before the first late frame.
    Ref<SceneObject> cab;
    Ref<RectTransform> slider;

protected:
    void OnLateFrame() override {
        const bool isDriven = PlayerVehicles::Active() != nullptr;
        // The cab's own active flag serves as the memory of the last state, so work is done only
        // on a change. It also means that hiding the cab from elsewhere lasts no longer than the
        // next late frame of a driven machine.
        if (isDriven == cab->IsActiveSelf()) return;
        cab->SetActive(isDriven);
        Widget(*slider).At(Align::BottomRight, {isDriven ? 640 : kEdge, Theme::kMargin});
    }
};

/// A thick slider with a large knob, on a see-through plate with an arrow at each end.
template <class Spring>
Widget<Spring> Lever(Box parent, std::string name, SlideDirection direction, const Keys& keys) {
    auto slider = SliderBar(parent, std::move(name), kLength, direction);
    const bool upright = slider->Axis() == 1;
    slider.Size(upright ? kThickness : kLength, upright ? kLength : kThickness);
    // The arrows are 56 long and set in by 14, so they reach to 70. Padding of 84 at the ends
    // keeps the track clear of them and leaves it 212 of the 380.
    Widget(slider.Inside()).Fill(upright ? Padding::Sides(48, 84) : Padding::Sides(84, 48));
    LookOf(slider).face->GetRect().Place(Align::Centre, {}, Vec2(Theme::kTouchSize));
    LookOf(slider).pressedScale = 1.06f;

    auto plate = Plate(slider.Owner(), Theme::kPanel.WithAlpha(0.72f), Theme::kRound).Fill();
    // The plate takes touches as well, so the lever can be gripped beside its thin track. As the
    // first child it stays behind track and knob.
    plate->raycastTarget = true;
    plate->GetTransform().SetSiblingIndex(0);
    Frame(plate, kWhite.WithAlpha(0.35f), 2, Theme::kRound);
    const Vec2 inset = upright ? Vec2(0, 14) : Vec2(14, 0);
    Icon(plate, upright ? "chevron_up" : "chevron_left", 56).At(upright ? Align::Top : Align::Left, inset);
    Icon(plate, upright ? "chevron_down" : "chevron_right", 56).At(upright ? Align::Bottom : Align::Right, inset);

    auto& spring = slider.Owner().AddComponent<Spring>();
    spring.springSpeed = kSpringSpeed;
    // A held key marks the spring as pressed, which keeps it from returning, and jumps straight to
    // the end of the range. Letting go sends 0, which clears the mark and sets the slider home.
    // The values are the slider's, not screen directions, so reversed sliders need no special
    // case.
    WithKeys(slider, keys).pushed.Wire(&spring, [&spring](float value) {
        spring.isPointerDown = value != 0;
        spring.Slider().SetValue(value);
    });
    return {spring, slider};
}

/// A point on a slider's track, as a share of its width and height.
Widget<RectTransform> TrackPoint(Box lever, const Vec2& share) {
    auto point = Area(lever, "Point").Size(0, 0);
    // With both anchors on one spot, the point keeps its place on the track when the track changes
    // size.
    point->SetAnchors(share, share);
    return point;
}

/// Fills the half of a track that lies towards that end, from the middle outwards.
Widget<Image> HalfFill(Box lever, Align end, Image::Fill fill) {
    auto half = Child<Image>(lever, "Fill").Fill().Tint(Theme::kAccent);
    // Top is the fraction (0.5, 1), which gives (0, 0.5) here and anchors from (0, 0.5) to (1, 1),
    // the upper half. Bottom gives (0, -0.5) and anchors from (0, 0) to (1, 0.5).
    const Vec2 towards = FractionOf(end) - 0.5f;
    half.GetRect().SetAnchors(glm::max(towards, 0.0f), 1.0f + glm::min(towards, 0.0f));
    half->SetFill(fill);
    half->raycastTarget = false;
    half->GetTransform().SetSiblingIndex(0);
    return half;
}

Widget<BidirectionalJoystickSlider> AxisLever(Box panel, int slot, SlideDirection direction, const Keys& keys) {
    auto lever = Lever<BidirectionalJoystickSlider>(panel, "AXIS " + std::to_string(slot), direction, keys);
    Slider& slider = lever->Slider();
    // The slider's own fill is switched off, since the two halves below show the value from the
    // middle outwards.
    slider.fill->Owner().SetActive(false);
    slider.SetRange(-1, 1);

    const bool upright = slider.Axis() == 1;
    // Halves and points are first assigned as if the positive end were at the top or right. The
    // swap further down corrects this for reversed sliders.
    lever->positiveFillImage = upright ? HalfFill(lever, Align::Top, Image::Fill::BottomToTop)
                                       : HalfFill(lever, Align::Right, Image::Fill::LeftToRight);
    lever->negativeFillImage = upright ? HalfFill(lever, Align::Bottom, Image::Fill::TopToBottom)
                                       : HalfFill(lever, Align::Left, Image::Fill::RightToLeft);
    lever->tutorialBase = TrackPoint(lever, Vec2(0.5f));
    lever->tutorialMax = TrackPoint(lever, upright ? Vec2(0.5f, 1) : Vec2(1, 0.5f));
    lever->tutorialMin = TrackPoint(lever, upright ? Vec2(0.5f, 0) : Vec2(0, 0.5f));
    lever->tutorialMaxID = lever->tutorialMinID = HintTarget(MachineHints::Slot(slot));
    // Negative padding makes the area larger than the lever. Together with the shift of 24 it
    // reaches 44 above the top edge, so the spotlight takes in the label that hangs there.
    const float wider = upright ? -32 : 0;
    auto withLabel = Area(lever.Owner(), "Spotlit").Fill(Padding::Sides(wider, -20));
    withLabel->SetAnchoredPosition({0, 24});
    // Offered before the swap, so the hint leads to the top or right end even on a reversed
    // slider. On the lift lever that is the negative end, which raises the load.
    OfferDragHint(panel, MachineHints::Slot(slot), withLabel, *lever->tutorialBase, *lever->tutorialMax);
    if (slider.IsReversed()) {
        std::swap(lever->positiveFillImage, lever->negativeFillImage);
        std::swap(lever->tutorialMax, lever->tutorialMin);
    }

    auto label = HudPanel(lever.Owner(), "Label", Theme::kRound).Pad(Padding::Sides(16, 4)).At(Align::Top, {0, -48});
    lever->labelText = Label(label, "").FontSize(Theme::kBodySize);
    lever->labelContainerObject = label;
    lever->disableLabelDelay = 0;
    return lever;
}

/// A positive value lowers forks and hooks, so that end is the lower one.
Widget<BidirectionalJoystickSlider> LiftLever(Box panel) {
    // The cap names the key for the upper or left end first, as the other levers do.
    return AxisLever(panel, 0, SlideDirection::TopToBottom, {{Key::J}, {Key::U}, "U / J"});
}

AxisSliders CraneLevers(Box panel) {
    // The upright lever starts at 64 and is 120 wide. With a gap of 48 the lying one starts at
    // 232.
    constexpr float kBeside = kEdge + kThickness + 48;
    return {LiftLever(panel).At(Align::BottomRight, {kEdge, Theme::kMargin}),
            AxisLever(panel, 1, SlideDirection::LeftToRight, {{Key::D, Key::Right}, {Key::A, Key::Left}, "A / D"})
                .At(Align::BottomLeft, {kBeside, Theme::kMargin}),
            AxisLever(panel, 2, SlideDirection::BottomToTop, {{Key::W, Key::Up}, {Key::S, Key::Down}, "W / S"})
                .At(Align::BottomLeft, {kEdge, Theme::kMargin})};
}

/// Above the steering, with keys that driving leaves free.
AxisSliders LeversBesideDriving(StandardVehicleHUDView& panel) {
    constexpr float kAbove = 384;
    // A lever's thickness and a gap of 56 make 176, so the upright levers start at 64 and 240 and
    // the lying one at 416.
    constexpr float kPitch = kThickness + 56;
    // Comes first, so that the levers are later children than the driving controls.
    BuildDrivingPanel(panel);
    return {LiftLever(panel).At(Align::BottomLeft, {kEdge, kAbove}),
            AxisLever(panel, 1, SlideDirection::LeftToRight, {{Key::P}, {Key::O}, "O / P"})
                .At(Align::BottomLeft, {kEdge + 2 * kPitch, 152}),
            AxisLever(panel, 2, SlideDirection::BottomToTop, {{Key::K}, {Key::M}, "K / M"})
                .At(Align::BottomLeft, {kEdge + kPitch, kAbove})};
}

// Depends on the order in which both lever builders return their set. The labels are empty until
// this sets them.
void NameCraneLevers(CraneSliders& panel, const AxisSliders& levers) {
    panel.winchSlider = levers[0];
    panel.moveSlider = levers[1];
    panel.slideSlider = levers[2];
    panel.winchSlider->labelText->SetText("Winch Hook");
    panel.moveSlider->labelText->SetText("Move Crane");
    panel.slideSlider->labelText->SetText("Slide Trolley");
}

void BuildMachinePanel(InteractiveVehicleHUDView& view) {
    auto& driven = view.Owner().AddComponent<CabIfDriven>();
    // Hidden matches what CabIfDriven expects with nobody driving, so the slider's first position
    // stands until a vehicle becomes active.
    driven.cab = BareCab(view).Hidden();
    view.controlSliders = CraneLevers(view);
    // The lift lever is the one in the lower right corner, where the driving controls need the
    // room.
    driven.slider = view.controlSliders[0]->Slider().GetRect();
}

Widget<JoystickSlider> InteractionLever(Box panel, const std::string& name, SlideDirection direction,
                                        const Keys& keys) {
    // Both sliders and the hold button share this corner, so they would overlap if shown together.
    auto lever = Lever<JoystickSlider>(panel, name, direction, keys).At(Align::BottomRight, {kEdge, kEdge});
    const bool upright = lever->Slider().Axis() == 1;
    lever->tutorialStart = TrackPoint(lever, upright ? Vec2(0.5f, 0) : Vec2(0, 0.5f));
    lever->tutorialEnd = TrackPoint(lever, upright ? Vec2(0.5f, 1) : Vec2(1, 0.5f));
    lever->tutorialEndID = HintTarget(MachineHints::kSlider);
    return lever;
}

void BuildInteractionPanel(InteractiveAnimHUDView& view) {
    auto level = InteractionLever(view, "SLIDER", SlideDirection::LeftToRight, {{Key::D, Key::Right}, {}, "HOLD D"});
    OfferDragHint(view, MachineHints::kSlider, level, *level->tutorialStart, *level->tutorialEnd);
    view.horizontalSlider = level;
    view.verticalSlider =
        InteractionLever(view, "UPRIGHT SLIDER", SlideDirection::BottomToTop, {{Key::W, Key::Up}, {}, "HOLD W"});

    auto hold = Child<EventTriggButton>(view, "HOLD").Size(220, 220).At(Align::BottomRight, {kEdge, kEdge});
    const Box face = Dress(*hold, Skins::kPrimary, Theme::kRound);
    Icon(face, "power", 96, Theme::kOnAccent).At(Align::Centre, {0, 26});
    Heading(face, "HOLD").Tint(Theme::kOnAccent).At(Align::Centre, {0, -50});
    // HeldByKeys raises changes only, so each press of the space bar gives one pointer down and
    // one matching pointer up, also when the button is disabled while the key is held.
    WithKeys(hold, {{Key::Space}, {}, "SPACE"}).pushed.Wire(&*hold, [&button = *hold](float value) {
        value > 0 ? button.OnPointerDown({}) : button.OnPointerUp({});
    });
    OfferTapHint(view, MachineHints::kHoldButton, hold);
    hold->onDown.Wire([] { TutorialRegistry::NotifyInteracted(HintTarget(MachineHints::kHoldButton)); });
    view.holdButton = hold;
    view.holdButtonContainer = hold;

    auto progress = HudPanel(view, "Progress", Theme::kRound).Pad(Padding::Sides(32, 20)).At(Align::Bottom, {0, 80});
    Icon(progress, "cog", 40, Theme::kAccent);
    view.progressFill = ProgressBar(progress, 480, 24, Theme::kGood);
    view.progressFill->SetFillAmount(0);
}

}  // namespace

// Slot 2 gives "machine-slot-2". A lever's target and its hint must use the same text, so both
// come from here.
std::string MachineHints::Slot(int slot) {
    return "machine-slot-" + std::to_string(slot);
}

void RegisterMachinePanels() {
    RegisterView(BuildMachinePanel);
    RegisterView(BuildInteractionPanel);
    RegisterView(+[](GenericVehicleHUDView& view) { view.auxSliders = LeversBesideDriving(view); });
    RegisterView(+[](CraneHUDView& view) { NameCraneLevers(view, CraneLevers(view)); });
    // A truck crane's view is used both as a driving view and as a set of crane sliders, so the
    // driving panel is built on the view itself and not in an embedded cab.
    RegisterView(+[](TruckCraneHUDView& view) { NameCraneLevers(view, LeversBesideDriving(view)); });
}

}  // namespace Vrell::Content
