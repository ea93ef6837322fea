/*
 * Keeps a Bullet constraint in line with a joint component. `Sync` ties the two bodies once both
 * are there, unties them when either changes, and writes frames and limits anew each time, so that
 * edited fields need no new constraint. The constraint and both body pointers are set and cleared
 * together.
 */
#include "engine/physics/JointProxy.h"

#include <utility>

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

void JointProxy::Sync() {
    BodyProxy* ownBody = BodyProxy::Of(joint.GetComponent<RigidBody>());
    BodyProxy* connectedBody = BodyProxy::Of(joint.connectedBody);
    if (ownBody != own || connectedBody != connected) Untie();
    if (!ownBody || !connectedBody || ownBody == connectedBody) return;
    if (!constraint) Tie(*ownBody, *connectedBody);

    // A body that is being placed by hand must not tear at the one that it is tied to.
    constraint->setEnabled(!own->kinematic);
    // Anchors count from the object's origin, but Bullet's frames from the centre of mass: an
    // anchor at y 1 with the centre at 0.4 becomes 0.6. The connected body comes first, as in the
    // constructor.
    constraint->setFrames(ToBullet(Pose{joint.connectedAnchor - connected->localCenter}),
                          ToBullet(Pose{joint.anchor - own->localCenter}));
    const Vec3 angles = glm::radians(joint.angularLimits);
    Limit(0, joint.xMotion, joint.linearLimit);
    Limit(1, joint.yMotion, joint.linearLimit);
    Limit(2, joint.zMotion, joint.linearLimit);
    Limit(3, joint.angularXMotion, angles.x);
    Limit(4, joint.angularYMotion, angles.y);
    Limit(5, joint.angularZMotion, angles.z);
}

void JointProxy::Tie(BodyProxy& ownBody, BodyProxy& connectedBody) {
    own = &ownBody;
    connected = &connectedBody;
    if (joint.autoConfigureConnectedAnchor) {
        const auto poseOf = [](const RigidBody& body) { return Pose{body.Position(), body.Rotation()}; };
        // Overwrites the field once per tie. Without rotation, a body at x 5 with its anchor at 1,
        // tied to one at x 2, gives 4.
        joint.connectedAnchor = poseOf(connected->body).ToLocal(poseOf(own->body) * joint.anchor);
    }
    // The middle axis of the order cannot pass 90 degrees, and yaw has to.
    constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        connected->rigid, own->rigid, btTransform::getIdentity(), btTransform::getIdentity(), RO_XZY);
    world.Simulation().addConstraint(constraint.get());
    own->WakeUp();
}

void JointProxy::Untie() {
    if (!constraint) return;
    // The simulation holds a plain pointer, so the constraint has to leave it before being
    // destroyed. Both bodies are then woken, as one may have been hanging from the other.
    world.Simulation().removeConstraint(constraint.get());
    constraint.reset();
    std::exchange(own, nullptr)->WakeUp();
    std::exchange(connected, nullptr)->WakeUp();
}

void JointProxy::Limit(int axis, JointMotion motion, float limit) {
    if (motion == JointMotion::Free) {
        constraint->setLimit(axis, 1, -1);  // Bullet's way to say that there is none.
    } else {
        // A locked axis is a limited one with no room, from 0 to 0.
        const float reach = motion == JointMotion::Limited ? limit : 0;
        constraint->setLimit(axis, -reach, reach);
    }
}

}  // namespace Engine
