#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/vehicle/CarController.h"

namespace Engine {

/// A semi-trailer. Its object, with the origin on the ground and +Z forward, needs a `RigidBody` (6 to 12 t) and
/// `WheelCollider`s below it; it adds its own `ConfigurableJoint` and the props under its legs. Uncoupled, it stands
/// level and braked. Keep its colliders above the tractors' chassis from the nose to the legs.
///
/// Coupled, it goes wherever its tractor is put: it is carried while the tractor is kinematic, follows a teleport, and
/// returns to the hitch when it is enabled again.
class Trailer : public Component {
public:
    Vec3 kingpin{0, 1.2f, 4.5f};  ///< In the trailer's space.
    Vec3 legFoot{0.9f, 0, 1.8f};  ///< Where the right landing leg meets the ground; the left mirrors it.
    Ref<Transform> legs;          ///< Optional visual, built lowered, that is wound up while coupled.
    float legLift = 0.45f;        ///< Metres.

    Signal<> attached;
    Signal<> detached;

    /// Moves the kingpin onto the vehicle's hitch and ties the two, letting go of any earlier partner of either.
    void Attach(CarController& vehicle);
    void Detach();
    /// Null while uncoupled.
    CarController* Tractor() const { return tractor; }

    /// Shifts the trailer, without turning it, so that its kingpin is on the tractor's hitch.
    void SeatOnHitch();
    /// While it is carried, takes that share out of the bend at the hitch.
    void Straighten(float share) { carriedTurn = Slerp(carriedTurn, Quat{}, share); }
    /// Degrees that the tractor is turned to the right of the trailer; 0 while uncoupled.
    float HitchAngle() const;

    RigidBody& Body() const;
    /// The road wheels.
    const std::vector<Ref<WheelCollider>>& Wheels() const { return wheels; }
    /// The middle of the axles on the ground, in the trailer's space.
    Vec3 PivotPoint() const { return {0, 0, axleZ}; }
    /// Newtons that it rests on a hitch.
    float KingpinLoad() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    void AddProps();
    float LoadAt(float supportZ) const;
    void SupportWeight();
    void FollowTractor();
    void RideAlong();
    void SetCarried(bool value);

    Ref<CarController> tractor;
    Ref<ConfigurableJoint> joint;
    std::vector<Ref<WheelCollider>> wheels;
    std::vector<Ref<WheelCollider>> props;  ///< The landing legs, as wheels that never turn.
    float axleZ = 0;
    Vec3 legsLowered;

    bool carried = false;
    Quat carriedTurn;  ///< Against the tractor.
    Vec3 lastHitch;
};

}  // namespace Engine
