/*
 * Turns contact with water into a reset of the player's vehicle, through two separate components.
 * WaterHazardDetector raises the reset event and then holds back for its cooldown, while
 * waterCollision calls the reset manager directly.
 */
#include "game/world/WaterHazardDetector.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/events/GameEventSystem.h"
#include "game/world/PlayerResetManager.h"

using namespace Engine;
using Vrell::UI::GameEventSystem;

namespace Vrell {

void LevelArchitecture::WaterHazardDetector::OnCreate() {
    if (auto* collider = GetComponent<Collider>()) {
        collider->isTrigger = true;
    } else {
        Log::Warning("[WaterHazardDetector] No collider found on {}. Trigger detection will not work.", Name());
    }
}

void LevelArchitecture::WaterHazardDetector::OnColliderEntered(Collider& other) {
    // With a cooldown of 1, an entry at second 10 blocks the vehicle's other colliders until 11.
    // Objects with another tag return before the cooldown is started.
    if (Time::Now() < nextTriggerTime || other.Owner().tag != targetTag) return;
    nextTriggerTime = Time::Now() + triggerCooldown;
    Log::Info("[WaterHazardDetector] Player collided with water hazard: {}. Triggering reset request.", Name());
    GameEventSystem::TriggerPlayerResetRequested();
}

void waterCollision::TriggerReset() {
    if (auto* manager = LevelArchitecture::PlayerResetManager::Instance()) {
        // The manager listens to the event as well, so doing both would reset the vehicle twice.
        manager->ResetCar();
    } else {
        GameEventSystem::TriggerPlayerResetRequested();
    }
}

void waterCollision::OnColliderEntered(Collider& other) {
    if (!IsPlayer(other.Owner())) return;
    Log::Info("[waterCollision] Player collided with water. Triggering reset.");
    TriggerReset();
}

}  // namespace Vrell
