#pragma once

#include <optional>

#include "engine/core/Maths.h"
#include "engine/scene/Component.h"

namespace Engine {

struct BodyProxy;

enum class ForceMode {
    Force,          ///< Newtons, for the length of one physics step.
    Impulse,        ///< Newton seconds.
    VelocityChange  ///< Whatever the mass.
};

/// Hands its object to physics, shaped by the colliders on it and on descendants that have no body of their own.
///
/// The transform shows the body between its last two steps, and writing to it teleports the body. Fields may change
/// at any time and count from the next step.
class RigidBody : public Component {
public:
    float mass = 1;                    ///< Kilograms.
    std::optional<Vec3> centerOfMass;  ///< Metres along the body's axes; the middle of its colliders when unset.
    float drag = 0;                    ///< The share of its speed that it loses in a second, roughly.
    float angularDrag = 0.05f;
    bool useGravity = true;
    /// Follows its transform instead, pushing and carrying other bodies. It loses the velocity that it had.
    bool isKinematic = false;
    bool freezePosition = false;
    bool freezeRotation = false;

    /// Metres per second, of the centre of mass. Zero while kinematic.
    Vec3 Velocity() const { return isKinematic ? Vec3{} : velocity; }
    void SetVelocity(const Vec3& value);
    /// Radians per second, about world axes.
    Vec3 AngularVelocity() const { return isKinematic ? Vec3{} : angularVelocity; }
    void SetAngularVelocity(const Vec3& value);
    /// Zeroes both velocities.
    void Stop();

    /// In world axes. A kinematic body ignores both.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);

    /// The simulated pose, which is up to one step ahead of the transform's.
    Vec3 Position() const;
    Quat Rotation() const;
    /// `centerOfMass`, or what the last step made of the colliders.
    Vec3 LocalCenterOfMass() const;

    /// A body at rest falls asleep, and costs nothing until something touches or moves it.
    void WakeUp();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct BodyProxy;

    Vec3 velocity;
    Vec3 angularVelocity;
    BodyProxy* proxy = nullptr;  ///< Owned by the physics world, while this is live.
};

}  // namespace Engine
