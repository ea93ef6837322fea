#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Transform.h"

namespace Engine {

/// A sprung wheel of the nearest rigid body above it. Put it on an object at the wheel's centre as the vehicle stands
/// at rest; that place is read once. It feels for the ground with a ray, so it raises no contacts and sets off no
/// triggers, and it stands only on what physics cannot push.
class WheelCollider : public Component {
public:
    float radius = 0.5f;
    float travel = 0.14f;          ///< Metres that it can rise from rest before the bump stop.
    float springFrequency = 1.5f;  ///< Hertz, under `restLoad`.
    float dampingRatio = 0.4f;
    float grip = 0.85f;  ///< The greatest tyre force over the load.
    bool steered = false;
    bool driven = false;

    /// Optional visuals, unturned at rest. The hub steers and follows the suspension, and may be this wheel's own
    /// object; the tyre is a child of it that spins about its X axis.
    Ref<Transform> hub;
    Ref<Transform> tyre;

    // What the vehicle asks of it, from step to step.
    float restLoad = 0;    ///< Newtons that it bears at rest; 0 for an equal share of the body's weight.
    float steerAngle = 0;  ///< Degrees, positive to the right.
    float driveForce = 0;  ///< Newtons at the ground, positive forwards.
    float brakeForce = 0;

    bool IsGrounded() const { return contact.grounded; }
    /// Newtons.
    float Load() const { return contact.load; }
    /// Metres per second over the ground along the wheel, positive forwards.
    float RollingSpeed() const { return contact.rollingSpeed; }
    /// 0 while it grips, 1 in a full skid.
    float Slip() const { return contact.slip; }
    /// The centre at rest, in metres along the body's axes.
    const Vec3& RestPosition() const { return restPosition; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    friend class WheelSolver;

    struct Contact {
        bool grounded = false;
        Vec3 point;
        float load = 0;
        float rise = 0;  ///< Metres above its rest position.
        float rollingSpeed = 0;
        float slip = 0;
        Vec2 stretch;  ///< How far the tread has been dragged from where it gripped: sideways, lengthwise.
    };

    Ref<RigidBody> body;
    Vec3 restPosition;
    Vec3 hubRestPosition;
    Contact contact;
    float shownRise = 0;
    float spinDegrees = 0;
};

}  // namespace Engine
