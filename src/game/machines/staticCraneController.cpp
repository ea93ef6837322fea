/*
 * Drives the crane from three stored inputs. `SetAxisInput` only records a value under its axis
 * name; `OnFrame` then turns, slides or winches for as long as that value counts as pushed, so an
 * input keeps acting until another replaces it. The reset routine moves the same trolley and rope
 * by itself and reads neither the inputs nor the allow flags.
 */
#include "game/machines/staticCraneController.h"

#include "game/machines/MachineAxis.h"

using namespace Engine;

namespace Vrell {

using namespace MachineAxis;

LevelArchitecture::MissionSystem::VehicleControlConfig staticCraneController::GetControlConfig() const {
    LevelArchitecture::MissionSystem::VehicleControlConfig config;
    if (allowRotation) config.axes.push_back(MachineAxis::Slider("rotate", "Rotate Crane", 1));
    if (allowSliding) config.axes.push_back(MachineAxis::Slider("slide", "Slide Trolley", 2));
    if (allowWinching) config.axes.push_back(MachineAxis::Slider("winch", "Winch Hook", 0));
    return config;
}

void staticCraneController::SetAxisInput(const std::string& controlId, float value) {
    if (controlId == "rotate") rotateInput = value;
    if (controlId == "slide") slideInput = value;
    if (controlId == "winch") winchInput = value;
}

void staticCraneController::OnFrame() {
    if (allowRotation && IsPushed(rotateInput)) {
        const Quat turn = AngleAxis(-Travel(rotateInput, rotationSpeed), kForward);
        // Multiplying on the right turns the body about its own axis. Normalising keeps rounding
        // errors from piling up in the stored rotation.
        rotationBody->SetLocalRotation(glm::normalize(rotationBody->LocalRotation() * turn));
    }
    if (allowSliding && IsPushed(slideInput))
        Slide(*slidingBody, 2, Travel(slideInput, slidingSpeed), {slidingBodyFarLimit, slidingBodyNearLimit});
    if (allowWinching && IsPushed(winchInput))
        Winch(*rope, Travel(winchInput, ropeMovementSpeed), {ropeUpLimit, ropeDownLimit});
}

Routine staticCraneController::resetCraneLoop() {
    for (bool moving = true; moving;) {
        const bool sliding = slidingBody->LocalPosition().z > slidingBodyNearLimit;
        if (sliding) Slide(*slidingBody, 2, Travel(-1, slidingSpeed), {.apply = false});
        // `WindUp` stands left of the `||` because it must run in each pass: the other way round,
        // short-circuiting would hold the rope still until the trolley was in.
        moving = WindUp(*rope, ropeMovementSpeed, ropeUpLimit) || sliding;
        co_await NextFrame();
    }
}

}  // namespace Vrell
