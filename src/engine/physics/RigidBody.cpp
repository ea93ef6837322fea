/*
 * Turns forces and torques into immediate changes of velocity, and wakes the body so that the next
 * step uses them. Poses come from the proxy that the physics world makes on enabling; without one,
 * or while kinematic, the transform answers.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

// A force acts for one step: if that were 0.02 s, 100 N would give 2 N s. Impulses pass unchanged.
Vec3 AsImpulse(const Vec3& amount, ForceMode mode) {
    return mode == ForceMode::Force ? amount * Time::kPhysicsStep : amount;
}

Pose PoseOf(const RigidBody& body) {
    BodyProxy* proxy = BodyProxy::Of(&body);
    if (!proxy || body.isKinematic) return Pose::Of(body.GetTransform());
    // Takes in a transform written since the last step, so a teleport shows at once.
    proxy->ObeyTransform();
    return proxy->pose;
}

}  // namespace

void RigidBody::SetVelocity(const Vec3& value) {
    velocity = value;
    WakeUp();
}

void RigidBody::SetAngularVelocity(const Vec3& value) {
    angularVelocity = value;
    WakeUp();
}

void RigidBody::Stop() {
    velocity = angularVelocity = {};
}

void RigidBody::AddForce(const Vec3& force, ForceMode mode) {
    if (isKinematic || mass <= 0) return;
    // An impulse of 10 N s on 2 kg adds 5 m/s.
    SetVelocity(velocity + (mode == ForceMode::VelocityChange ? force : AsImpulse(force, mode) / mass));
}

void RigidBody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (isKinematic || !proxy) return;
    PhysicsWorld::Get().AdmitNewcomers();  // A new body's inertia is not known before.
    const bool direct = mode == ForceMode::VelocityChange;
    SetAngularVelocity(angularVelocity + (direct ? torque : proxy->InverseInertia() * AsImpulse(torque, mode)));
}

Vec3 RigidBody::Position() const {
    return PoseOf(*this).position;
}

Quat RigidBody::Rotation() const {
    return PoseOf(*this).rotation;
}

Vec3 RigidBody::LocalCenterOfMass() const {
    return centerOfMass.value_or(proxy ? proxy->localCenter : Vec3{});
}

void RigidBody::WakeUp() {
    if (proxy) proxy->WakeUp();
}

void RigidBody::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void RigidBody::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

}  // namespace Engine
