/*
 * Adds a force to the body of the player's vehicle when one of its colliders enters a trigger or
 * hits an obstacle.
 */
#include "game/vehicles/ForceZones.h"

#include "engine/physics/Collision.h"
#include "game/utility/Layers.h"

using namespace Engine;

namespace Vrell {

void AddForceToCar::OnColliderEntered(Collider& other) {
    if (!IsPlayer(other.Owner())) return;
    if (auto* body = other.Owner().GetComponentInParent<RigidBody>()) body->AddForce(forceApplied);
}

void ForcePushCar::OnCollisionBegan(const Collision& collision) {
    // The empty check matters because `front` below needs a contact.
    if (!collision.body || collision.contacts.empty() || !IsPlayer(collision.OtherObject())) return;
    collision.body->AddForce(Normalized(GetTransform().Position() - collision.contacts.front().point) * magnitude);
}

}  // namespace Vrell
