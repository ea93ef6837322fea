/*
 * Asks an effect for a covering or an uncovering tween, and chains the second to the completion of
 * the first. The default effect and those found by type go through the same two helpers, which put
 * an empty sequence in place of a missing effect, so that callers and the chaining work either
 * way.
 */
#include "game/views/covers/SwipeTransitionManager.h"

#include "engine/core/Log.h"
#include "game/utility/FirstInstance.h"

using namespace Engine;

namespace Vrell {

Tween SwipeTransitionManager::SwipeIn() {
    return Cover(defaultEffect, swipeDuration).OnComplete([this] { SwipeOut(); });
}

Tween SwipeTransitionManager::SwipeOut(float customDuration) {
    return Uncover(defaultEffect, customDuration < 0 ? swipeDuration : customDuration);
}

// Only the object that wins the claim is kept across scenes and gathers effects.
void SwipeTransitionManager::OnCreate() {
    if (!Utils::ClaimInstance(instance, *this)) return;
    Owner().KeepAcrossScenes();
    CollectEffects();
}

void SwipeTransitionManager::CollectEffects() {
    // A list that was filled beforehand wins over the search, and a later call finds the work
    // done.
    if (!registeredEffects.empty()) return;
    const auto effects = Owner().GetComponentsInChildren<TransitionEffectBase>(Inactive::Include);
    registeredEffects.assign(effects.begin(), effects.end());
}

void SwipeTransitionManager::WarnOfMissing(const std::type_info& effect) {
    Log::Warning(
        "[SwipeTransitionManager] No transition effect of type {} found! Please drag it into the registeredEffects "
        "list.",
        ClassName(effect));
}

// The manager replaces the effect as the tween's target; the completion callbacks of `SwipeIn`
// capture this same manager.
Tween SwipeTransitionManager::Cover(TransitionEffectBase* effect, float duration) {
    const Tween cover = effect ? effect->GetSwipeInSequence(duration) : Tween::Sequence(*this).Unscaled();
    return cover.SetTarget(*this);
}

Tween SwipeTransitionManager::Uncover(TransitionEffectBase* effect, float duration) {
    return effect ? effect->GetSwipeOutSequence(duration) : Tween::Sequence(*this).Unscaled();
}

}  // namespace Vrell
