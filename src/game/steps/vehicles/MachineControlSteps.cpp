/*
 * Hands a machine to the player: each PushHUD checks that its controller is assigned, prepares it
 * and opens a control panel bound to it. A missing controller is logged, and no panel appears.
 */
#include "game/steps/vehicles/MachineControlSteps.h"

#include "engine/core/Log.h"
#include "game/hud/ControlPanels.h"
#include "game/hud/machines/MachineHUDViews.h"

using namespace Engine;
using namespace Vrell::UI::GamePlay::HUD;

namespace Vrell::LevelArchitecture::MissionSystem {
namespace {

// Push may yield no panel, and the machine is then left without one.
template <class Panel = InteractiveVehicleHUDView>
void ShowPanelFor(IInteractiveVehicle& machine) {
    if (auto* panel = ControlPanels::Push<Panel>()) panel->Setup(&machine);
}

}  // namespace

void ForkliftControlStep::PushHUD() {
    if (!forkliftController) return Log::Error("ForkliftControlStep: forkliftController is not assigned!");
    forkliftController->Initiate();
    ShowPanelFor(*forkliftController);
}

void StaticCraneControlStep::PushHUD() {
    if (!craneController) return Log::Error("StaticCraneControlStep: craneController is not assigned!");
    // The step's permissions overwrite those on the crane, and are in place before the panel is
    // set up.
    craneController->allowRotation = allowRotation;
    craneController->allowSliding = allowSliding;
    craneController->allowWinching = allowWinching;
    ShowPanelFor(*craneController);
}

void PortCraneControlStep::PushHUD() {
    if (!craneController) return Log::Error("PortCraneControlStep: craneController is not assigned!");
    craneController->allowCraneMove = allowCraneMove;
    craneController->allowSliding = allowSliding;
    craneController->allowWinching = allowWinching;
    craneController->Inititate();
    // An assigned vehicleController selects the generic vehicle panel, but the panel is still
    // bound to the crane.
    if (vehicleController) return ShowPanelFor<GenericVehicleHUDView>(*craneController);
    ShowPanelFor(*craneController);
}

}  // namespace Vrell::LevelArchitecture::MissionSystem
