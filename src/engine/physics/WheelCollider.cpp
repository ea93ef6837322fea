/*
 * Enrols a wheel with the physics world and, each frame, poses its hub and tyre from the contact
 * that the simulation left.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

constexpr float kVisualFollowRate = 30;  ///< Per second. It rounds off the jump of a ray onto a kerb.

}  // namespace

void WheelCollider::OnCreate() {
    body = Owner().GetComponentInParent<RigidBody>();
    // Kept in the body's own frame, so it holds wherever the body goes.
    if (body) restPosition = Pose::Of(body->GetTransform()).ToLocal(GetTransform().Position());
    if (hub) hubRestPosition = hub->LocalPosition();
}

void WheelCollider::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void WheelCollider::OnFrame() {
    if (hub) {
        // The rise shown is capped at one and a half times the travel.
        shownRise = Lerp(shownRise, std::min(contact.rise, 1.5f * travel), Damping(kVisualFollowRate, Time::Delta()));
        hub->SetLocalPosition(hubRestPosition + kUp * shownRise);
        hub->SetLocalRotation(AngleAxis(steerAngle, kUp));
    }
    if (tyre) {
        // At 10 m/s a radius of 0.5 m gives 20 radians, about 1146 degrees, per second.
        spinDegrees = Repeat(spinDegrees + glm::degrees(contact.rollingSpeed / radius) * Time::Delta(), 360);
        tyre->SetLocalRotation(AngleAxis(spinDegrees, kRight));
    }
}

void WheelCollider::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
    contact = {};
}

}  // namespace Engine
