#pragma once

#include "engine/cameras/VirtualCamera.h"
#include "engine/vehicle/CarController.h"
#include "game/mission/MissionStep.h"

namespace Vrell::LevelArchitecture::MissionSystem {

/// Hands a vehicle or a machine to the player: switches it on, shows its camera, replaces the control panel, and
/// completes at once. The camera stays on the camera stack.
class VehicleControlStep : public MissionStep {
public:
    Engine::Ref<Engine::SceneObject> vehicleToEnable;
    Engine::Ref<Engine::VirtualCamera> vehicleCamera;

    void StartStep() override;

protected:
    /// Shows this step's panel through `ControlPanels`. The one before it has been removed.
    virtual void PushHUD() {}

private:
    void ShowCamera();
};

/// Hands over something that is driven, seen through the player's chase camera. The vehicle is registered and
/// configured only after the next step has started.
class PlayerVehicleControlStep : public VehicleControlStep {
public:
    enum class HUDType { Standard, Parking, Stunts, Minimal };

    Engine::Ref<Engine::CarController> vehicleController;
    bool pickupActivePlayerVehicle = false;  ///< Take the player's present vehicle instead.
    HUDType hudType = HUDType::Standard;
    bool registerAsPlayerVehicle = true;

    bool overrideVehicleSettings = false;  ///< Apply the four below.
    bool canControl = true;
    bool engineRunning = true;
    bool controllerEnabled = true;
    bool isKinematic = false;

    void StartStep() override;

protected:
    void PushHUD() override;

private:
    void ApplyVehicleSettings(Engine::CarController& vehicle) const;
    void ApplyCameraConfig(const Engine::CarController& vehicle) const;
};

class StandardVehicleControlStep : public PlayerVehicleControlStep {};

class ParkingVehicleControlStep : public PlayerVehicleControlStep {
public:
    ParkingVehicleControlStep() { hudType = HUDType::Parking; }
};

}  // namespace Vrell::LevelArchitecture::MissionSystem

namespace Vrell::LevelArchitecture::MissionSystem::Steps {

class StuntsVehicleControlStep : public PlayerVehicleControlStep {
public:
    StuntsVehicleControlStep() { hudType = HUDType::Stunts; }
};

}  // namespace Vrell::LevelArchitecture::MissionSystem::Steps
