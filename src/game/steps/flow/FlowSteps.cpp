/*
 * Implements the steps that wait, listen for a destination or prepare the level. `DelayStep`
 * borrows a camera for its duration, taking it in `StartStep` and giving it back in `EndStep`. The
 * others complete from an event or within their own start.
 */
#include "game/steps/flow/FlowSteps.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "game/cameras/GlobalCameraStack.h"
#include "game/events/GameEventSystem.h"

using namespace Engine;

namespace Vrell::LevelArchitecture::MissionSystem {

void DelayStep::StartStep() {
    MissionStep::StartStep();
    // Reset here so that a step started again waits its full time.
    timer = 0;
    if (auto* cameras = GlobalCameraStack::Instance(); cameras && focusCamera) {
        cameras->Push(focusCamera);
    } else if (focusCamera) {
        Log::Warning(
            "DelayStep: No GlobalCameraStack instance found in the scene! Falling back to hardcoded priority 100.");
        focusCamera->priority = 100;
    }
    // A zero or negative delay does not wait for an update.
    if (delayInSeconds <= 0) CompleteStep();
}

void DelayStep::UpdateStep() {
    timer += Time::Delta();
    // Checked once per update, so the wait can overrun by part of a frame. With a delay of 2 and
    // frames of 0.5 seconds, the fourth update completes it.
    if (timer >= delayInSeconds) CompleteStep();
}

void DelayStep::EndStep() {
    if (auto* cameras = GlobalCameraStack::Instance(); cameras && focusCamera) {
        cameras->Pop(focusCamera);
    } else if (focusCamera) {
        // Undoes the raised priority used when there is no stack.
        focusCamera->priority = 0;
    }
    MissionStep::EndStep();
}

}  // namespace Vrell::LevelArchitecture::MissionSystem

namespace Vrell::LevelArchitecture::MissionSystem::Steps {

void DestinationCompleteStep::OnEnable() {
    UI::GameEventSystem::OnDestinationReached.Subscribe(this, &MissionStep::CompleteStep);
}

void DestinationCompleteStep::OnDisable() {
    UI::GameEventSystem::OnDestinationReached.UnsubscribeAll(this);
}

void InitializeLevelElementsStep::StartStep() {
    MissionStep::StartStep();
    if (levelElements) levelElements->SetActive(true);
    for (SceneObject* object : objectsToClose) {
        if (object) object->SetActive(false);
    }
    // Runs after the closing loop, so an object in both lists ends up active.
    for (SceneObject* object : objectsToOpen) {
        if (object) object->SetActive(true);
    }
    // Raised once all objects are switched, so listeners find them in their final state.
    onInitializeEvents.Raise();
    CompleteStep();
}

}  // namespace Vrell::LevelArchitecture::MissionSystem::Steps
