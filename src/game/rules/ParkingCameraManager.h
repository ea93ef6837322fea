#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/vehicle/CarController.h"

namespace Vrell::LevelArchitecture {

/// Mounts a camera that looks straight down on the vehicle, and runs it while the hub asks for the parking view.
class ParkingCameraManager : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> detectCamera;
    Engine::Vec3 positionOfCamera{0, 15, 0};  ///< In the vehicle's space.
    bool UseParkingMode = true;

    /// True inside a parking zone, where the camera stays on whatever is asked.
    bool dontHideAuto() const { return isInZone; }

    /// Mounts the camera a second from now. Otherwise that happens on entering a zone.
    void InititateCameraSystem();
    /// Mounts it now. There is only one try.
    void DelayedDetect();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandlePlayerEnteredParking();
    void HandlePlayerExitedParking();
    void HandleCameraStateChanged(bool active);

    bool isInZone = false;
    bool initiated = false;
};

/// A trigger around the vehicle that asks for the parking view while anything else is inside it. It expects an
/// `AutoAttachToPlayerVehicle` beside it.
class ParkingCameraDetector : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Collider>> ignoreColliders;  ///< These never count as near.

    void OnAttachedToPlayerVehicle(Engine::CarController& vehicle);
    void IgnoreSpecifiedColliders();

protected:
    void OnCreate() override;
    void OnEnable() override { IgnoreSpecifiedColliders(); }
    void OnFirstFrame() override;
    void OnMessage(std::string_view name, Engine::Object* argument) override;
    void OnColliderEntered(Engine::Collider& other) override;
    void OnColliderExited(Engine::Collider& other) override;

private:
    bool BelongsToPlayer(const Engine::Collider& collider) const;

    Engine::Ref<Engine::CarController> vehicleController;
    std::vector<Engine::Ref<Engine::Collider>> touchingColliders;
    Engine::Ref<Engine::Collider> thisCollider;
};

}  // namespace Vrell::LevelArchitecture
