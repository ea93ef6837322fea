#include "game/rules/ParkingHitDetector.h"

#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "game/events/GameEventSystem.h"

using namespace Engine;

namespace Vrell::LevelArchitecture {

void ParkingHitDetector::OnCollisionBegan(const Collision& collision) {
    if (dontDetect || !isAllowHit) return;
    if (std::ranges::count(_hitColliders, collision.collider.Get(), &Ref<Collider>::Get) > 0) return;
    _hitColliders.push_back(collision.collider);
    isAllowHit = false;
    isCollided = true;
    // Before the listeners, so that one that throws cannot leave the vehicle immune.
    CallLater("ResetHitCooldown", &ParkingHitDetector::ResetHitCooldown, hitCooldown);
    try {
        UI::GameEventSystem::TriggerVehicleHit(collision);
    } catch (const std::exception& failure) {
        Log::Error("Error in ParkingHitDetector: {}", failure.what());
    }
}

void ParkingHitDetector::OnCollisionEnded(const Collision& /*collision*/) {
    if (!dontDetect) isCollided = false;
}

}  // namespace Vrell::LevelArchitecture
