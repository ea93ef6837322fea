#include "game/views/VrellAnimatedView.h"

#include "engine/ui/UiTween.h"
#include "game/views/animation/SequenceManager.h"
#include "game/views/covers/SwipeTransitionManager.h"

using namespace Engine;

namespace Vrell::UI {

void VrellAnimatedView::OnPushed() {
    BaseView::OnPushed();
    if (isInstantView) isInstant = true;
}

Routine VrellAnimatedView::OnEnterTransition() {
    StretchOverParent();
    SetAlpha(0);
    co_await NextFrame();
    if (!isInStack()) co_return;
    if (isInstant) {
        ShowAtOnce();
        if (Cover()) Cover()->SwipeOut(0);
        co_return;
    }
    if (Cover()) co_await Cover()->SwipeIn().WaitForCompletion();
    if (isInStack()) co_await Reveal();
}

Routine VrellAnimatedView::OnExitTransition() {
    if (std::exchange(isInstant, false)) {
        SetAlpha(0);
        co_return;
    }
    const Tween fading = FadeTo(0);
    const Tween awaited = Cover() ? Cover()->SwipeIn() : fading;
    co_await awaited.WaitForCompletion();
    if (!sequenceManager) co_return;
    sequenceManager->ResetAll();
    sequenceManager->RewindAll();
}

Routine VrellAnimatedView::OnCulledTransition() {
    if (isInstant) {
        SetAlpha(0);
    } else {
        const Tween fading = FadeTo(0);
        const Wait hidden = Cover() ? RealSeconds(Cover()->swipeDuration) : fading.WaitForCompletion();
        co_await hidden;
    }
    if (sequenceManager) sequenceManager->ResetAll();
}

Routine VrellAnimatedView::OnUnculledTransition() {
    SetAlpha(0);
    if (isInstant) {
        ShowAtOnce();
        co_return;
    }
    if (Cover()) co_await RealSeconds(Cover()->swipeDuration);  // The leaving view's cover closes meanwhile.
    co_await Reveal();
}

SwipeTransitionManager* VrellAnimatedView::Cover() const {
    return isInstantView ? nullptr : SwipeTransitionManager::Instance();
}

Routine VrellAnimatedView::Reveal() {
    SetAlpha(isInstantView ? 0 : 1);
    if (isInstantView) co_await FadeTo(1).WaitForCompletion();
    if (Cover()) co_await Cover()->SwipeOut().WaitForCompletion();
    if (sequenceManager) sequenceManager->PlayAll();
    co_await RealSeconds(transitionDuration);
}

void VrellAnimatedView::ShowAtOnce() {
    SetAlpha(1);
    if (sequenceManager) sequenceManager->PlayAll();
    isInstant = false;
}

/// Ends a running fade first: a view uncovered while it was fading out would otherwise stay invisible.
void VrellAnimatedView::SetAlpha(float alpha) {
    fade.Kill();
    if (canvasGroup()) canvasGroup()->alpha = alpha;
}

Tween VrellAnimatedView::FadeTo(float alpha) {
    fade.Kill();
    if (canvasGroup()) fade = UiTween::Fade(*canvasGroup(), alpha, transitionDuration).Unscaled();
    return fade;
}

}  // namespace Vrell::UI
