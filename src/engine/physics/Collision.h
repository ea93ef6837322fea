#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  ///< Away from the other collider.
};

/// Two solid colliders touching, as one of them sees it.
struct Collision {
    Ref<Collider> collider;              ///< The other one.
    Ref<RigidBody> body;                 ///< The other one's, if it has one.
    std::vector<ContactPoint> contacts;  ///< Empty when the collision ends.
    Vec3 relativeVelocity;               ///< Of the other one against this, just before they met; metres per second.

    /// The object of the other body, or else of the other collider.
    SceneObject& OtherObject() const { return body ? body->Owner() : collider->Owner(); }
    /// How fast the two closed along the first contact's normal; small for a scrape.
    float ImpactSpeed() const {
        return contacts.empty() ? 0 : std::abs(glm::dot(relativeVelocity, contacts[0].normal));
    }
};

}  // namespace Engine
