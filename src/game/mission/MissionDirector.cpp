/*
 * Runs a mission as a chain of steps. StartMission gathers steps and add-ons, announces the list,
 * switches step objects off and lets add-ons hold the start back; BeginStepExecution then plays
 * the first step. A finishing step calls OnStepCompleted, which moves on to the next, and running
 * off the end of the list completes the mission. currentStep ties this together: it is null before
 * the start, after a failure and after the end, and reports from other steps are dropped.
 */
#include "game/mission/MissionDirector.h"

#include "engine/core/Log.h"
#include "game/cameras/GlobalCameraStack.h"
#include "game/mission/GameOverUI.h"
#include "game/mission/MissionDirectorAddon.h"
#include "game/views/GlobalViewStack.h"

using namespace Engine;
using Vrell::UI::GameEventSystem;

namespace Vrell::LevelArchitecture::MissionSystem {

void MissionDirector::OnFirstFrame() {
    CollectStepsAndAddons();
    if (playOnAwake) StartMission();
}

void MissionDirector::OnFrame() {
    if (currentStep && !currentStep->IsComplete()) currentStep->UpdateStep();
    TellAddons(&MissionDirectorAddon::OnMissionUpdate);
}

/// Once: an owner may start the mission before the first frame.
void MissionDirector::CollectStepsAndAddons() {
    if (std::exchange(isCollected, true)) return;
    if (GetTotalStepsCount() == 0) {
        const auto own = Owner().GetComponents<MissionStep>();
        steps = std::make_shared<MissionStepList::element_type>(own.begin(), own.end());
    }
    const auto found = Owner().GetComponents<MissionDirectorAddon>();
    addons.assign(found.begin(), found.end());
    for (MissionDirectorAddon* addon : found) addon->Initialize(*this);
}

void MissionDirector::StartMission() {
    CollectStepsAndAddons();
    if (GetTotalStepsCount() == 0) return Log::Warning("MissionDirector: No MissionSteps found to execute!");

    GameEventSystem::TriggerMissionInitialized(steps);
    for (MissionStep* step : *steps) {
        if (step && step->disableBeforeStart) step->Owner().SetActive(false);
    }
    TellAddons(&MissionDirectorAddon::OnMissionStart);
    const auto blocks = [](MissionDirectorAddon* addon) { return addon && addon->BlocksMissionStart(); };
    // An add-on may already have called BeginStepExecution from OnMissionStart; the flag there
    // turns this second call into a no-op.
    if (std::ranges::none_of(addons, blocks)) BeginStepExecution();
}

void MissionDirector::BeginStepExecution() {
    if (!std::exchange(isExecutionStarted, true)) PlayNextStep();
}

void MissionDirector::OnStepCompleted(const MissionStep& step) {
    if (&step == currentStep) PlayNextStep();
}

void MissionDirector::FailMission() {
    // Ended while still current and then cleared, so that OnFrame stops updating it and a late
    // completion cannot start the next step.
    if (currentStep) currentStep->EndStep();
    currentStep = nullptr;
    TellAddons(&MissionDirectorAddon::OnMissionFailed);
    GameEventSystem::TriggerMissionFailed();
    if (auto* views = UI::GlobalViewStack::Instance()) {
        UI::ViewExtensions::Instant(views->Push<UI::GamePlay::GameOverUI>());
    }
}

void MissionDirector::SkipCurrentStep() {
    if (!currentStep) return;
    // The log counts from one: index 0 is shown as step 1.
    Log::Info("[CheatMode] Skipping step {}: {}", currentStepIndex + 1, currentStep->Name());
    currentStep->EndStep();
    PlayNextStep();
}

void MissionDirector::TellAddons(void (MissionDirectorAddon::*hook)()) const {
    for (MissionDirectorAddon* addon : addons) {
        if (addon) (addon->*hook)();
    }
}

void MissionDirector::PlayNextStep() {
    currentStep = nullptr;
    // The index starts at -1, so with three steps the calls play 0, 1 and 2, and the fourth leaves
    // it at 3 and completes the mission.
    while (++currentStepIndex < GetTotalStepsCount()) {
        MissionStep* step = (*steps)[currentStepIndex];
        if (!step) {
            Log::Warning("MissionDirector: Step {} is missing. Skipping to next.", currentStepIndex);
            continue;
        }
        // Set before StartStep, because a step may complete inside that call and OnStepCompleted
        // accepts only the current one. When StartStep returns, a nested PlayNextStep may have
        // moved further, so no work on this step may follow it here.
        currentStep = step;
        step->Setup(*this);
        if (!step->objectiveText.empty()) {
            Log::Info("[MissionDirector] New Objective: {}", step->objectiveText);
            GameEventSystem::TriggerObjectiveUpdated(step->objectiveText);
        }
        return step->StartStep();
    }
    OnMissionComplete();
}

void MissionDirector::OnMissionComplete() {
    Log::Info("MissionDirector: All steps completed!");
    TellAddons(&MissionDirectorAddon::OnMissionComplete);
    GameEventSystem::TriggerMissionCompleted();
    if (auto* cameras = GlobalCameraStack::Instance()) cameras->Clear();
}

}  // namespace Vrell::LevelArchitecture::MissionSystem
