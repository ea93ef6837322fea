#pragma once

#include "engine/core/Maths.h"
#include "engine/scene/Component.h"

namespace Vrell {

/// A trigger that pushes the player's vehicle for one physics step, for each of its colliders that enters.
class AddForceToCar : public Engine::Component {
public:
    Engine::Vec3 forceApplied;  ///< Newtons, in world axes.

protected:
    void OnColliderEntered(Engine::Collider& other) override;
};

/// An obstacle that, when the player's vehicle hits it, pushes it from the point of contact towards its own origin.
class ForcePushCar : public Engine::Component {
public:
    float magnitude = 3'000'000;  ///< Newtons, for one physics step. A negative one throws the vehicle off.

protected:
    void OnCollisionBegan(const Engine::Collision& collision) override;
};

}  // namespace Vrell
