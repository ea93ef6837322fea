#include "game/rules/ParkingHitDetector.h"

#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "engine/scene/SceneObject.h"
#include "game/events/GameEventSystem.h"

using namespace Engine;

namespace Vrell::LevelArchitecture {
namespace {

/// The underside touching down on a ramp or a road, as it does at the start and the end of a jump.
bool IsBottomingOut(const Collision& collision, const Transform& vehicle) {
    constexpr float kLeastFromBelow = 0.8f;  // The cosine of the angle to the vehicle's own up.
    const auto isFromBelow = [&](const ContactPoint& contact) {
        return glm::dot(contact.normal, vehicle.Up()) > kLeastFromBelow;
    };
    return !collision.body && !collision.contacts.empty() && std::ranges::all_of(collision.contacts, isFromBelow);
}

}  // namespace

void ParkingHitDetector::OnCollisionBegan(const Collision& collision) {
    if (dontDetect || !isAllowHit || IsBottomingOut(collision, GetTransform())) return;
    // A reset carries the vehicle straight through whatever is in the way, and that is not the driver's doing.
    if (const auto* body = GetComponent<RigidBody>(); body && body->isKinematic) return;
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
