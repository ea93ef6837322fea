#pragma once

#include <optional>
#include <vector>

#include "engine/vehicle/Trailer.h"

namespace Vrell {

/// Takes one vehicle out of physics and sets it on its parent's origin, as a load is; and gives it back.
class VehiclePhysicsToggle : public Engine::Component {
public:
    // Taken from this object when unset.
    Engine::Ref<Engine::CarController> vehicleController;
    Engine::Ref<Engine::RigidBody> rb;

    void DisablePhysicsAndStickToParent();
    void EnablePhysics();

protected:
    void OnCreate() override;

private:
    void SetPhysics(bool on);

    std::vector<Engine::Ref<Engine::Collider>> colliders;  ///< As they were on creation.
};

/// Freezes and thaws a truck together with its trailer.
class VehicleAndTrailerPhysicsToggle : public Engine::Component {
public:
    struct CoupledTrailer {
        Engine::Trailer* trailer = nullptr;
        Engine::RigidBody* body = nullptr;
        Engine::ConfigurableJoint* joint = nullptr;
        std::vector<Engine::Collider*> colliders;
        std::vector<Engine::WheelCollider*> wheelColliders;
    };

    // Taken from this object when unset.
    Engine::Ref<Engine::CarController> car;
    Engine::Ref<Engine::RigidBody> carRigidbody;
    bool IsRepositon = true;  ///< Freezing also sets this object on its parent's origin.

    /// Nothing when the truck has no trailer.
    std::optional<CoupledTrailer> TryGetTrailer() const;

    /// The trailer straightens and hangs under the truck, so that the two can be moved as one.
    void DisableAllPhysics_StickToParent();
    void EnableAllPhysics();
    /// Freezes now and thaws after `delay` game seconds.
    void Disable_Enable_Delay(float delay);

protected:
    void OnCreate() override;

private:
    void SetTruckPhysics(bool on);
    void SetTrailerPhysics(const CoupledTrailer& coupled, bool on) const;

    std::vector<Engine::Ref<Engine::Collider>> carColliders;  ///< As they were on creation.
};

}  // namespace Vrell
