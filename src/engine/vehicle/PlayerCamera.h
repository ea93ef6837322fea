#pragma once

#include "engine/cameras/ChaseCamera.h"

namespace Engine {

class CarController;

/// How the player camera frames one vehicle. The camera takes it from a vehicle as it starts to follow it; one that
/// stands anywhere else counts when it is applied.
class VehicleCameraConfig : public Component {
public:
    // See `ChaseFraming`.
    float tpsDistance = ChaseFraming{}.distance;
    float tpsHeight = ChaseFraming{}.height;
    float tpsPitchAngle = ChaseFraming{}.pitchAngle;
    float tpsYawAngle = 0;

    /// To the active player camera, if there is one.
    void Apply();
    void ApplyAfter(float gameSeconds) { CallLater("Apply", &VehicleCameraConfig::Apply, gameSeconds); }
};

/// The measures of a vehicle or a trailer that the player camera goes by, in its own space.
class VehicleOutline : public Component {
public:
    float tailLength = ChaseSubject{}.tailLength;  ///< From the origin to the rear end.
    Vec3 eyePoint = ChaseSubject{}.eyePoint;
};

/// The chase camera of whichever vehicle is registered as the player's. It is the virtual camera to push for driving.
class PlayerCamera : public ChaseCamera {
public:
    /// The one enabled last.
    static PlayerCamera* Active() { return active; }

    CarController* Target() const { return target; }
    /// Stays where it is until a vehicle is registered again.
    void RemoveTarget();
    void Configure(const VehicleCameraConfig& config);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void UpdatePose(bool snap) override;

private:
    void Follow(CarController* vehicle);

    static inline Ref<PlayerCamera> active;
    Ref<CarController> target;
};

}  // namespace Engine
