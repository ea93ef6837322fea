/*
 * Carries one step from Setup through StartStep to CompleteStep or a bare EndStep, switching its
 * object on and off and reporting its progress to the hub and to its own signals.
 */
#include "game/mission/MissionStep.h"

#include "game/events/GameEventSystem.h"
#include "game/mission/MissionDirector.h"
#include "game/views/covers/SwipeTransitionManager.h"

using namespace Engine;

namespace Vrell::LevelArchitecture::MissionSystem {

void MissionStep::Setup(MissionDirector& owningDirector) {
    director = owningDirector;
    isComplete = false;
}

void MissionStep::StartStep() {
    if (disableBeforeStart) Owner().SetActive(true);
    if (auto* cover = SwipeTransitionManager::Instance(); cover && clearScreenOnStart) cover->SwipeOut();
    UI::GameEventSystem::TriggerMissionStepStarted(Name(), ClassName(typeid(*this)));
    onStepStart.Raise();
    OnStepStartedEvent.Raise();
}

void MissionStep::EndStep() {
    OnStepEndedEvent.Raise();
    if (disableAfterComplete) Owner().SetActive(false);
}

void MissionStep::CompleteStep() {
    if (isComplete) return;
    // Set before EndStep, so that a CompleteStep reached again from an override or a listener
    // returns at once, and a group that releases this child does not end it twice.
    isComplete = true;
    EndStep();
    if (director) director->OnStepCompleted(*this);
    UI::GameEventSystem::TriggerMissionStepCompleted(Name(), ClassName(typeid(*this)));
    onStepComplete.Raise();
}

}  // namespace Vrell::LevelArchitecture::MissionSystem
