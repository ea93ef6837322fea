#pragma once

#include <memory>

#include "engine/physics/BodyProxy.h"
#include "engine/physics/ConfigurableJoint.h"

namespace Engine {

/// What the physics world keeps for a live joint.
struct JointProxy {
    JointProxy(PhysicsWorld& physics, ConfigurableJoint& component) : joint(component), world(physics) {}
    JointProxy(const JointProxy&) = delete;
    JointProxy& operator=(const JointProxy&) = delete;
    ~JointProxy() { Untie(); }

    /// Catches up with the component's fields.
    void Sync();
    void Untie();

    ConfigurableJoint& joint;
    BodyProxy* own = nullptr;  ///< Both are null unless tied.
    BodyProxy* connected = nullptr;

private:
    void Tie(BodyProxy& ownBody, BodyProxy& connectedBody);
    void Limit(int axis, JointMotion motion, float limit);

    PhysicsWorld& world;
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
};

}  // namespace Engine
