/*
 * Keeps the joint in the physics world from when it is enabled until disabled.
 */
#include "engine/physics/ConfigurableJoint.h"

#include "engine/physics/PhysicsWorld.h"

namespace Engine {

void ConfigurableJoint::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void ConfigurableJoint::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

}  // namespace Engine
