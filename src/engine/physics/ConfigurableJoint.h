#pragma once

#include "engine/physics/RigidBody.h"

namespace Engine {

enum class JointMotion { Locked, Limited, Free };

/// Ties the rigid body on its object to another. The two do not collide while they are tied, nor afterwards until they
/// have come apart. Fields may change at any time and count from the next step.
class ConfigurableJoint : public Component {
public:
    Ref<RigidBody> connectedBody;  ///< Without one the joint does nothing.
    Vec3 anchor;                   ///< Metres along this body's axes.
    Vec3 connectedAnchor;          ///< Likewise on the connected body.
    /// Sets `connectedAnchor` to where `anchor` is at the moment when the two are tied.
    bool autoConfigureConnectedAnchor = true;

    JointMotion xMotion = JointMotion::Locked;
    JointMotion yMotion = JointMotion::Locked;
    JointMotion zMotion = JointMotion::Locked;
    JointMotion angularXMotion = JointMotion::Limited;
    JointMotion angularYMotion = JointMotion::Limited;
    JointMotion angularZMotion = JointMotion::Limited;
    float linearLimit = 0;  ///< Metres either way.
    /// Degrees either way from where the bodies' axes agree: pitch, yaw, and roll (which must stay under 90).
    Vec3 angularLimits{15, 100, 3};

    void SetLinearMotion(JointMotion motion) { xMotion = yMotion = zMotion = motion; }
    void SetAngularMotion(JointMotion motion) { angularXMotion = angularYMotion = angularZMotion = motion; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
