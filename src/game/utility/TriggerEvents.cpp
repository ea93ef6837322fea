/*
 * Turns collider callbacks into signals for two kinds of trigger, one for the player and one for
 * everything else. Both keep a list of the colliders inside, which grows on entry and shrinks on
 * exit.
 */
#include "game/utility/TriggerEvents.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/utility/Layers.h"

using namespace Engine;

namespace Vrell {

bool OnPlayerTriggerEvent::HoldsPlayer() const {
    return std::ranges::any_of(playerColliders, &Ref<Collider>::Get);
}

void OnPlayerTriggerEvent::OnColliderEntered(Collider& other) {
    if (!IsPlayer(other.Owner())) return;
    // Recorded before `ShouldInvoke` is looked at, so that `HoldsPlayer` stays right while the
    // events are off.
    playerColliders.emplace_back(other);
    if (ShouldInvoke) onEnterTrigger.Raise();
}

void OnPlayerTriggerEvent::OnColliderExited(Collider& other) {
    std::erase(playerColliders, &other);
    if (ShouldInvoke && IsPlayer(other.Owner())) onExitTrigger.Raise();
}

void OnTriggerEvent::OnEnable() {
    if (!thisCollider) thisCollider = GetComponent<Collider>();
    for (Collider* ignored : ignoreColliders) {
        if (thisCollider && ignored) Physics::IgnoreCollision(*thisCollider, *ignored);
    }
}

void OnTriggerEvent::OnColliderEntered(Collider& other) {
    if (IsPlayer(other.Owner())) return;
    touchingColliders.emplace_back(other);
    onEnterTrigger.Raise();
}

void OnTriggerEvent::OnColliderExited(Collider& other) {
    const auto entry = std::find(touchingColliders.begin(), touchingColliders.end(), &other);
    // The player's colliders were not recorded on entry, so their exit ends here and cannot raise
    // the event.
    if (entry == touchingColliders.end()) return;
    touchingColliders.erase(entry);
    if (touchingColliders.empty()) onExitTrigger.Raise();
}

}  // namespace Vrell
