#pragma once

#include "game/machines/ForkliftController.h"
#include "game/machines/PortCraneQDXController.h"
#include "game/machines/staticCraneController.h"
#include "game/steps/vehicles/VehicleControlSteps.h"

namespace Vrell::LevelArchitecture::MissionSystem {

/// Arms a forklift and shows the panel for its forks.
class ForkliftControlStep : public PlayerVehicleControlStep {
public:
    Engine::Ref<ForkliftController> forkliftController;

protected:
    void PushHUD() override;
};

/// Shows a tower crane's panel, with the axes that this step allows.
class StaticCraneControlStep : public VehicleControlStep {
public:
    Engine::Ref<staticCraneController> craneController;
    bool allowRotation = true;
    bool allowSliding = true;
    bool allowWinching = true;

protected:
    void PushHUD() override;
};

/// Arms a port crane and shows its panel, which has driving controls too when `vehicleController` is set.
class PortCraneControlStep : public PlayerVehicleControlStep {
public:
    Engine::Ref<PortCraneQDXController> craneController;
    bool allowCraneMove = true;
    bool allowSliding = true;
    bool allowWinching = true;

protected:
    void PushHUD() override;
};

}  // namespace Vrell::LevelArchitecture::MissionSystem
