#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class CarController;
}

namespace Vrell {

/// Stops, freezes, places and releases the player's vehicle. Without one, each operation warns and does nothing.
class StopPlayer : public Engine::Component {
public:
    static inline Engine::Ref<StopPlayer> instance;  ///< The one created last.

    void StopPlayerVelocity();
    void StopPlayerVelocityInTime(float timeToStop);

    /// Freezes it where it is for `delay` game seconds.
    void StopPlayerKinematic(float delay);
    /// Glides it onto the pose in 1 s, and releases it after 2 s.
    void StopPlayerKinematic(const Engine::Transform& positionToSet);
    /// These two take the controls away and leave it frozen until `NonKinematic`.
    void StopPlayerStayKinematic(const Engine::Transform& positionToSet);
    void StopPlayerStayKinematic();
    /// Gives it back to physics and to the player.
    void NonKinematic();

    // Through the vehicle's `VehicleAndTrailerPhysicsToggle`.
    void EnableTruckPhysics();
    void DisableTruckPhysics();

protected:
    void OnCreate() override { instance = this; }
};

}  // namespace Vrell
