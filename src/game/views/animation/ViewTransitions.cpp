/*
 * Turns fades and slides into routines that set one property once a frame. Both end up in a single
 * loop, which turns the real time passed into a share from 0 to 1 and hands it to a small function
 * that mixes the start and end values. The sided slides only work out their two positions.
 * Routines can also be stepped side by side, so that a fade and a slide share the same frames.
 */
#include "game/views/animation/ViewTransitions.h"

#include "engine/scene/SteppedRoutine.h"
#include "engine/scene/Time.h"

using namespace Engine;

namespace Vrell::UI::ViewTransitions {
namespace {

const Vec2 kLeft{-1, 0};
const Vec2 kRightSide{1, 0};
const Vec2 kBottom{0, -1};
const Vec2 kTop{0, 1};

/// Calls `apply` with the share of the way covered, for as long as the target exists.
Routine Smoothly(Ref<Component> target, float duration, std::function<void(float)> apply) {
    // The target is checked again after each wait, because it may go away between frames and
    // `apply` uses it unchecked. With 0.05 of 0.2 seconds passed, the share is 0.25 * 0.25 * (3 -
    // 0.5), about 0.16. A duration of 0 skips the loop and goes straight to the end value.
    for (float elapsed = 0; target && elapsed < duration; elapsed += Time::UnscaledDelta()) {
        apply(glm::smoothstep(0.0f, duration, elapsed));
        co_await NextFrame();
    }
    // The loop stops before it reaches a full share, so the exact end value is set here.
    if (target) apply(1);
}

// The size is read once, at the call: a rectangle 800 wide that comes from the left starts at
// (-800, 0).
Routine SlideFrom(RectTransform& rect, const Vec2& side, float duration) {
    return Slide(rect, side * rect.Size(), {}, duration);
}

Routine SlideTo(RectTransform& rect, const Vec2& side, float duration) {
    return Slide(rect, {}, side * rect.Size(), duration);
}

}  // namespace

Routine Fade(Ref<CanvasGroup> group, float from, float to, float duration) {
    return Smoothly(group, duration, [=](float share) { group->alpha = glm::mix(from, to, share); });
}

Routine Slide(Ref<RectTransform> rect, Vec2 from, Vec2 to, float duration) {
    return Smoothly(rect, duration, [=](float share) { rect->SetAnchoredPosition(glm::mix(from, to, share)); });
}

Routine Parallel(std::vector<Routine> transitions) {
    std::vector<SteppedRoutine> running(std::make_move_iterator(transitions.begin()),
                                        std::make_move_iterator(transitions.end()));
    while (true) {
        // The erasing is also the step: each routine advances once, and those that have ended drop
        // out. Testing for empty before the wait ends this routine in the same frame as its last
        // transition.
        std::erase_if(running, [](SteppedRoutine& transition) { return !transition.Advance(); });
        if (running.empty()) co_return;
        co_await NextFrame();
    }
}

Routine Parallel(Routine first, Routine second) {
    // A braced list could only copy its elements, so the routines are moved in one by one.
    std::vector<Routine> both(2);
    both[0] = std::move(first);
    both[1] = std::move(second);
    return Parallel(std::move(both));
}

Routine FadeIn(BaseView& view, float duration) {
    return Fade(view.canvasGroup(), 0, 1, duration);
}

Routine FadeOut(BaseView& view, float duration) {
    return Fade(view.canvasGroup(), 1, 0, duration);
}

Routine SlideFromLeft(RectTransform& rect, float duration) {
    return SlideFrom(rect, kLeft, duration);
}

Routine SlideToLeft(RectTransform& rect, float duration) {
    return SlideTo(rect, kLeft, duration);
}

Routine SlideFromRight(RectTransform& rect, float duration) {
    return SlideFrom(rect, kRightSide, duration);
}

Routine SlideToRight(RectTransform& rect, float duration) {
    return SlideTo(rect, kRightSide, duration);
}

Routine SlideFromBottom(RectTransform& rect, float duration) {
    return SlideFrom(rect, kBottom, duration);
}

Routine SlideToBottom(RectTransform& rect, float duration) {
    return SlideTo(rect, kBottom, duration);
}

Routine SlideFromTop(RectTransform& rect, float duration) {
    return SlideFrom(rect, kTop, duration);
}

Routine SlideToTop(RectTransform& rect, float duration) {
    return SlideTo(rect, kTop, duration);
}

}  // namespace Vrell::UI::ViewTransitions
