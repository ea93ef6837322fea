/*
 * Adds tutorial hints to a screen: a spotlight that shades all but one control, and a hand that
 * taps or drags. The screen's first hint builds the visuals, and later ones only add a step to the
 * same view. A screen and a mission step never refer to each other; they meet in the target that
 * HintTarget gives for their common name, so both sides must spell it alike.
 */
#include "content/screens/Tutorials.h"

#include "content/theme/Kit.h"
#include "engine/scene/Resources.h"
#include "game/tutorial/LocalTutorialView.h"
#include "game/tutorial/MissionStepTutorialAddon.h"

using namespace Engine;
using namespace Vrell::LevelArchitecture::MissionSystem::Tutorial;

namespace Vrell::Content {
namespace {

constexpr Color kShade = Theme::kInk.WithAlpha(0.6f);

Widget<TutorialSpotlight> Spotlight(Box parent) {
    auto spotlight = Child<TutorialSpotlight>(parent, "Spotlight").Fill();
    const auto shade = [&] {
        auto panel = Child<Image>(spotlight, "Shade").Tint(kShade);
        // Keeps the shade from catching touches meant for the game beneath.
        panel->raycastTarget = false;
        return panel;
    };
    spotlight->topPanel = shade();
    spotlight->bottomPanel = shade();
    spotlight->leftPanel = shade();
    spotlight->rightPanel = shade();
    spotlight->padding = Theme::kGap;

    // The rim straddles the hole's edge, and so rounds its corners off.
    auto hole = Area(spotlight, "Hole");
    Frame(hole, Theme::kAccent, 8, 14).Fill(Padding::All(-5));
    spotlight->centerVignettePanel = hole;
    return spotlight;
}

/// Its pivot is the tip of the finger.
Widget<UIHandTutorialAnimator> Hand(Box parent) {
    constexpr float kSize = 128;
    // Puts the icon's centre 52 below the pivot. Half of its 128 is 64, so its top edge lies 12
    // above the pivot, which allows for the empty margin over the fingertip. A new size needs a
    // new offset.
    const Vec2 fromTip{4, -52};
    auto hand = Child<UIHandTutorialAnimator>(parent, "Hand").Size(64, 64);
    hand.Owner().AddComponent<CanvasGroup>().blocksRaycasts = false;
    Frame(Plate(hand, kWhite.WithAlpha(0.3f), Theme::kRound).Fill(), kWhite, 3, Theme::kRound);
    // Four dark copies, each shifted towards another corner, make an outline. The white one must
    // come last to lie on top of them.
    for (const Vec2& outline : {Vec2{-3, 2}, Vec2{3, 2}, Vec2{-3, -4}, Vec2{4, -5}})
        Icon(hand, "hand_pointing_up", kSize, Theme::kInk).At(Align::Centre, fromTip + outline);
    Icon(hand, "hand_pointing_up", kSize, kWhite).At(Align::Centre, fromTip);
    hand->tapLocalOffset = {0, -14, 0};
    return hand;
}

LocalTutorialView& HintsOf(Box screen) {
    // One view serves the whole screen, so a second hint finds it here and builds no second
    // spotlight or hand.
    if (auto* view = screen.Owner().GetComponent<LocalTutorialView>()) return *view;
    auto visuals = Area(screen, "Hint").Fill().Hidden();
    auto& view = screen.Owner().AddComponent<LocalTutorialView>();
    view.tutorialVisuals = visuals;
    view.tutorialSpotlight = Spotlight(visuals);
    view.handAnimator = Hand(visuals);
    // In front of whatever the screen has gained since.
    view.onStartTutorial.Wire(&visuals->GetTransform(), &Transform::SetAsLastSibling);
    return view;
}

/// A point in the middle of a box, wherever its own pivot is.
Box MiddleOf(Box box) {
    return Area(box.Owner(), "Middle").Size(0, 0).At(Align::Centre, {0, 0});
}

}  // namespace

TargetPtr HintTarget(const std::string& name) {
    return Resources::Cached("Tutorial targets/" + name, [] { return std::make_shared<TutorialTargetID>(); });
}

void OfferTapHint(Box screen, const std::string& name, Box button) {
    button.Owner().AddComponent<TutorialInteractTrigger>().targetID = HintTarget(name);
    const Box middle = MiddleOf(button);
    // Start and end are the same point, so the hand stays over the button.
    OfferDragHint(screen, name, button, middle, middle);
}

void OfferDragHint(Box screen, const std::string& name, Box control, Box from, Box to) {
    HintsOf(screen).tutorialSteps.push_back({HintTarget(name), control.GetRect(), from.GetRect(), to.GetRect()});
}

void ShowHintDuring(SceneObject& step, const std::string& name) {
    step.AddComponent<MissionStepTutorialAddon>().tutorialConfig = {.enableTutorial = true,
                                                                    .targetUI_ID = HintTarget(name)};
}

}  // namespace Vrell::Content
