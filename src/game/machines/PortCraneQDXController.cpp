/*
 * Drives a crane by up to three sliders, for the crane itself, its trolley and its rope. Inputs
 * are stored on arrival and become movement each frame while an operation runs, with two sound
 * loops following along. The allow flags decide both which sliders are offered and which inputs
 * count. Winding the rope up and turning the camera are separate routines that spread over frames
 * and do not depend on a running operation.
 */
#include "game/machines/PortCraneQDXController.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Time.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/events/GameEventSystem.h"
#include "game/feedback/PassengerMsgsController.h"
#include "game/machines/MachineAxis.h"

using namespace Engine;

namespace Vrell {

using namespace MachineAxis;

namespace {

// Anything but X maps to local Z.
int IndexOf(CraneAxis axis) {
    return axis == CraneAxis::X ? 0 : 2;
}

}  // namespace

void PortCraneQDXController::Inititate() {
    isInitiated = true;
    onOperationStartEvent.Raise();
}

void PortCraneQDXController::completeOperation() {
    isInitiated = false;
    // OnFrame returns early from now on, so a loop that is sounding has to be switched off here.
    SetSounds(false, false);
    onOperationEndEvent.Raise();
}

void PortCraneQDXController::camUpdateRandom() {
    StartRoutine(moveCamToAngle(Random::Shared().Range(minAngle, maxAngle)));
}

void PortCraneQDXController::setAutomaticGear() {
    VehicleSettings::Get().automaticGears = true;
    VehicleSettings::Get().autoReverse = true;
}

void PortCraneQDXController::showMsg(const std::string& msg) {
    // The return skips the warning, which is for the case where the text cannot be shown.
    if (PassengerMsgsController::instance) return UI::GameEventSystem::TriggerObjectiveUpdated(msg);
    Log::Warning("PortCraneQDXController: Tried to show message '{}', but PassengerMsgsController.instance is null.",
                 msg);
}

LevelArchitecture::MissionSystem::VehicleControlConfig PortCraneQDXController::GetControlConfig() const {
    LevelArchitecture::MissionSystem::VehicleControlConfig config;
    // The push order sets the display order, while the last number asks for a slot. Leaving one
    // axis out therefore does not change the slots that the others prefer.
    if (allowCraneMove) config.axes.push_back(MachineAxis::Slider("move", "Move Crane", 2));
    if (allowSliding) config.axes.push_back(MachineAxis::Slider("slide", "Slide Trolley", 1));
    if (allowWinching) config.axes.push_back(MachineAxis::Slider("winch", "Winch Hook", 0));
    return config;
}

void PortCraneQDXController::SetAxisInput(const std::string& controlId, float value) {
    // Kept even while the axis is not allowed, since OnFrame tests the flags itself.
    if (controlId == "move") moveInput = value;
    if (controlId == "slide") slideInput = value;
    if (controlId == "winch") winchInput = value;
}

void PortCraneQDXController::OnFrame() {
    if (!isInitiated) return;
    // The flags are read again each frame, so withdrawing one stops its axis even if a pushed
    // input is still stored.
    const bool moving = allowCraneMove && IsPushed(moveInput);
    const bool sliding = allowSliding && IsPushed(slideInput);
    const bool winching = allowWinching && IsPushed(winchInput);
    if (moving) {
        // Travel takes only the sign, so past the dead zone an input of 0.02 moves the crane as
        // fast as 1 does.
        Slide(GetTransform(), IndexOf(craneMoveAxis), Travel(moveInput, craneMoveSpeed),
              {craneLeftMoveLimit, craneRightMoveLimit, useRangeLimits});
    }
    if (sliding) {
        // slidingBody has to be set wherever sliding is allowed, as rope has to be for winching.
        Slide(*slidingBody, IndexOf(slidingBodyAxis), Travel(slideInput, slidingSpeed),
              {slidingBodyFarLimit, slidingBodyNearLimit, useRangeLimits});
    }
    if (winching) Winch(*rope, Travel(winchInput, ropeMovementSpeed), {ropeUpLimit, ropeDownLimit, useRangeLimits});
    // Called with false as well, so a loop falls silent in the frame in which its movement stops.
    SetSounds(moving, sliding || winching);
}

void PortCraneQDXController::SetSounds(bool travelling, bool working) const {
    if (craneMovingSoundLoop) craneMovingSoundLoop->SetActive(travelling);
    if (craneSoundLoop) craneSoundLoop->SetActive(working);
}

// Takes one step a frame and tests the rope again after each wait. A rope that is missing or
// already up ends the routine without waiting.
Routine PortCraneQDXController::resetCraneLoop() {
    while (rope && WindUp(*rope, ropeMovementSpeed, ropeUpLimit)) co_await NextFrame();
}

Routine PortCraneQDXController::moveCamToAngle(float endValue) {
    constexpr float kSeconds = 0.7f;
    // Fixed before the loop, so the turn runs at an even pace. Lerping from the current angle
    // would slow it down towards the end. From 0 to 90, it stands at 45 after 0.35 s.
    const float start = freeLook->horizontalAxis;
    float elapsed = 0;
    while (elapsed < kSeconds) {
        freeLook->horizontalAxis = Lerp(start, endValue, elapsed / kSeconds);
        elapsed += Time::Delta();
        co_await NextFrame();
    }
}

}  // namespace Vrell
