/*
 * Draws attention to a control: the spotlight frames it with four panels, and the hand acts out a
 * tap or a drag. The spotlight converts the target's corners into its own space, then places its
 * panels by insets from its edges. The hand runs one endless tween sequence, which PlayAnimation
 * kills and rebuilds from the stored points.
 */
#include "game/tutorial/TutorialVisuals.h"

#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTween.h"

using namespace Engine;

namespace Vrell::LevelArchitecture::MissionSystem::Tutorial {

void TutorialSpotlight::FocusOn(RectTransform* target) {
    if (!target) return;
    debugTarget = target;
    const Rect hole = AreaOf(*target).Grown(padding);
    Surround(hole);
    if (!centerVignettePanel) return;
    centerVignettePanel->Owner().SetActive(true);
    Cover(*centerVignettePanel, hole);
}

void TutorialSpotlight::TestFocus() {
    if (!debugTarget) return Log::Warning("Assign a Debug Target in the inspector first!");
    FocusOn(debugTarget);
    Log::Info("Spotlight perfectly framed the debug target!");
}

void TutorialSpotlight::SnapToCenterVignette() {
    if (!centerVignettePanel) return Log::Warning("Assign a Center Vignette Panel in the inspector first!");
    // Works the other way round from FocusOn: the panels follow the vignette as placed, without
    // padding.
    Surround(AreaOf(*centerVignettePanel));
    Log::Info("Spotlight perfectly framed around the Center Vignette!");
}

Rect TutorialSpotlight::AreaOf(const RectTransform& target) const {
    const auto corners = target.WorldCorners();
    return {Vec2(GetTransform().PointToLocal(corners[0])), Vec2(GetTransform().PointToLocal(corners[2]))};
}

// Top and bottom span the full width, left and right only the hole's height, so the panels don't
// overlap. In an area from (0, 0) to (100, 100) with a hole from (40, 30) to (60, 50), top covers
// y 50 to 100, bottom y 0 to 30, left x 0 to 40 and right x 60 to 100.
void TutorialSpotlight::Surround(const Rect& hole) const {
    const Rect all = GetRect().LocalRect();
    Cover(*topPanel, {{all.min.x, hole.max.y}, all.max});
    Cover(*bottomPanel, {all.min, {all.max.x, hole.min.y}});
    Cover(*leftPanel, {{all.min.x, hole.min.y}, {hole.min.x, hole.max.y}});
    Cover(*rightPanel, {{hole.max.x, hole.min.y}, {all.max.x, hole.max.y}});
}

void TutorialSpotlight::Cover(RectTransform& panel, const Rect& area) const {
    const Vec2 inset = area.min - GetRect().LocalRect().min;
    // A hole reaching past the edge gives a negative size, such as 100 - 110 = -10, which becomes
    // 0.
    panel.SetInsetFromEdge(Edge::Left, inset.x, std::max(area.Width(), 0.0f));
    panel.SetInsetFromEdge(Edge::Bottom, inset.y, std::max(area.Height(), 0.0f));
}

void UIHandTutorialAnimator::SetPoints(RectTransform* start, RectTransform* target) {
    startPoint = start;
    targetPoint = target;
}

void UIHandTutorialAnimator::PlayAnimation(RectTransform* start, RectTransform* target) {
    SetPoints(start, target);
    PlayAnimation();
}

void UIHandTutorialAnimator::PlayAnimation() {
    auto& canvasGroup = Require<CanvasGroup>();
    animationSequence.Kill();
    // Hidden before the check below, so a hand without a start point stays invisible.
    canvasGroup.alpha = 0;
    GetTransform().SetLocalEulerAngles(startingRotation);
    if (!startPoint) return Log::Warning("UIHandTutorialAnimator is missing a Start point!");

    // Must come before Gesture, which computes a tap's end from the hand's current position.
    GetTransform().SetPosition(startPoint->GetTransform().Position());
    animationSequence = Tween::Sequence(*this)
                            .Append(UiTween::Fade(canvasGroup, 1, fadeInDuration))
                            .Append(Gesture().SetEase(moveEase))
                            .Append(UiTween::Fade(canvasGroup, 0, fadeOutDuration))
                            .AppendInterval(std::max(loopDelay, 0.0f))
                            .SetLoops(Tween::kForever);
}

Tween UIHandTutorialAnimator::Gesture() const {
    Transform& hand = GetTransform();
    // The target's position is read once here, so the hand doesn't follow a target that moves
    // later.
    if (targetPoint && targetPoint != startPoint)
        return Tween::Move(hand, targetPoint->GetTransform().Position(), moveDuration);
    return Tween::MoveLocal(hand, hand.LocalPosition() + tapLocalOffset, tapMoveDuration);
}

}  // namespace Vrell::LevelArchitecture::MissionSystem::Tutorial
