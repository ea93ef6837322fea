/*
 * Moves a forklift's forks along their local Y from one slider input. The input is stored on
 * arrival with its sign turned, and each frame applies it once the machine is armed.
 */
#include "game/machines/ForkliftController.h"

#include "engine/scene/Time.h"
#include "game/machines/MachineAxis.h"

using namespace Engine;

namespace Vrell {

LevelArchitecture::MissionSystem::VehicleControlConfig ForkliftController::GetControlConfig() const {
    return {{MachineAxis::Slider("forks", "Forks", 0)}};
}

void ForkliftController::SetAxisInput(const std::string& controlId, float value) {
    if (controlId == "forks") forksInput = -value;
}

void ForkliftController::OnFrame() {
    if (!isInitiated || !MachineAxis::IsPushed(forksInput)) return;
    Vec3 position = forks->LocalPosition();
    // At input 0.5, speed 0.02 and a frame of 1/60 s, the forks move 0.01. The bounds below
    // enclose the present height: at 3 with limits 0 and 2, they are 0 and 3.
    const float wanted = position.y + forksInput * operationSpeed * Time::Delta() * 60;
    // Forks that stand beyond a limit may only come back from there.
    position.y = std::clamp(wanted, std::min(position.y, forkLowerLimit), std::max(position.y, forkUpperLimit));
    forks->SetLocalPosition(position);
}

}  // namespace Vrell
