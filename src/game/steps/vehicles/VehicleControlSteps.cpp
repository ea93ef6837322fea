/*
 * Hands a vehicle to the player in a fixed order: object on, camera shown, old panel removed, new
 * panel pushed, step completed. PlayerVehicleControlStep wraps that sequence: it fills in the
 * camera and the object beforehand, and registers and configures the controller afterwards.
 * Subclasses choose their panel by overriding PushHUD or by setting hudType.
 */
#include "game/steps/vehicles/VehicleControlSteps.h"

#include "engine/core/Log.h"
#include "engine/vehicle/PlayerCamera.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/cameras/GlobalCameraStack.h"
#include "game/hud/ControlPanels.h"
#include "game/hud/driving/ParkingVehicleHUDView.h"
#include "game/hud/driving/StandardVehicleHUDView.h"
#include "game/hud/driving/StuntsVehicleHUDView.h"

using namespace Engine;

namespace Vrell::LevelArchitecture::MissionSystem {

namespace HUD = UI::GamePlay::HUD;

void VehicleControlStep::StartStep() {
    MissionStep::StartStep();
    if (vehicleToEnable) {
        vehicleToEnable->SetActive(true);
    } else {
        Log::Warning(
            "VehicleControlStep on '{}': vehicleToEnable is null! Did you forget to assign it after swapping the "
            "script?",
            Name());
    }
    ShowCamera();
    HUD::ControlPanels::Pop(false);
    // The base version is empty, so a plain VehicleControlStep removes the old panel and adds
    // none.
    PushHUD();
    CompleteStep();
}

void VehicleControlStep::ShowCamera() {
    if (!vehicleCamera) return Log::Warning("VehicleControlStep on '{}': vehicleCamera is null!", Name());
    if (auto* cameras = GlobalCameraStack::Instance()) {
        cameras->Push(vehicleCamera);
        vehicleCamera->Owner().SetActive(true);
    } else {
        Log::Warning("VehicleControlStep on '{}': No GlobalCameraStack instance found! Falling back to priority 100.",
                     Name());
        vehicleCamera->priority = 100;
    }
}

void PlayerVehicleControlStep::StartStep() {
    // Must precede the base call, which shows vehicleCamera. An active player camera replaces even
    // an assigned one.
    if (PlayerCamera::Active()) vehicleCamera = PlayerCamera::Active();
    // A vehicle that is spawned during the mission cannot be assigned beforehand.
    if (CarController* active = PlayerVehicles::Active(); active && pickupActivePlayerVehicle && !vehicleToEnable) {
        vehicleToEnable = active->Owner();
    }
    // CompleteStep runs inside this call, so code placed below it comes too late for whatever
    // completion sets off.
    VehicleControlStep::StartStep();

    // Asked again, since the base call may have switched on the vehicle that is now active. It
    // takes precedence over an assigned controller.
    if (pickupActivePlayerVehicle && PlayerVehicles::Active()) vehicleController = PlayerVehicles::Active();
    if (!vehicleController) {
        // The exact type is compared, so subclasses may go without a controller silently; only
        // this class itself warns. Either way nothing is registered or configured.
        if (typeid(*this) != typeid(PlayerVehicleControlStep)) return;
        return Log::Warning("PlayerVehicleControlStep on '{}': The vehicle controller is not assigned.", Name());
    }
    if (registerAsPlayerVehicle) PlayerVehicles::Register(*vehicleController);
    if (overrideVehicleSettings) ApplyVehicleSettings(*vehicleController);
    ApplyCameraConfig(*vehicleController);
}

void PlayerVehicleControlStep::PushHUD() {
    switch (hudType) {
        case HUDType::Parking: HUD::ControlPanels::Push<HUD::ParkingVehicleHUDView>(); break;
        case HUDType::Stunts: HUD::ControlPanels::Push<HUD::StuntsVehicleHUDView>(); break;
        case HUDType::Minimal: HUD::ControlPanels::Push<HUD::MinimalVehicleHUDView>(); break;
        default: HUD::ControlPanels::Push<HUD::StandardVehicleHUDView>();
    }
}

void PlayerVehicleControlStep::ApplyVehicleSettings(CarController& vehicle) const {
    vehicle.canControl = canControl;
    vehicle.SetEnabled(controllerEnabled);
    // Acts only on a difference, so an engine already in the wanted state is left alone.
    if (engineRunning && !vehicle.IsEngineRunning()) vehicle.StartEngine();
    if (!engineRunning && vehicle.IsEngineRunning()) vehicle.KillEngine();
    if (auto* body = vehicle.GetComponent<RigidBody>()) body->isKinematic = isKinematic;
}

void PlayerVehicleControlStep::ApplyCameraConfig(const CarController& vehicle) const {
    constexpr float kWaitForCameraSeconds = 0.2f;
    auto* config = vehicle.GetComponent<VehicleCameraConfig>();
    if (!config && vehicleToEnable) config = vehicleToEnable->GetComponent<VehicleCameraConfig>();
    if (!config) return;
    if (PlayerCamera::Active()) return config->Apply();
    // Reached only while no player camera is active; the config is then applied 0.2 seconds later.
    config->ApplyAfter(kWaitForCameraSeconds);
}

}  // namespace Vrell::LevelArchitecture::MissionSystem
