/*
 * Ties one control's hint to the life of a mission step. The start of the step opens the wait for
 * the control to be registered, registration starts the delay, and after the delay the hint is
 * requested. The end of the step undoes this at whatever stage it comes.
 */
#include "game/tutorial/MissionStepTutorialAddon.h"

using namespace Engine;

namespace Vrell::LevelArchitecture::MissionSystem::Tutorial {

void MissionStepTutorialAddon::OnCreate() {
    step = Require<MissionStep>();
    step->OnStepStartedEvent.Subscribe(this, &MissionStepTutorialAddon::HandleStepStarted);
    step->OnStepEndedEvent.Subscribe(this, &MissionStepTutorialAddon::HandleStepEnded);
}

void MissionStepTutorialAddon::HandleStepStarted() {
    if (!tutorialConfig.enableTutorial) return;
    TutorialRegistry::OnTargetRegistered.Subscribe(this, &MissionStepTutorialAddon::HandleTargetRegistered);
    // The control may have been registered before the step began, and then no event would announce
    // it.
    if (TutorialRegistry::IsTargetActive(tutorialConfig.targetUI_ID))
        HandleTargetRegistered(tutorialConfig.targetUI_ID);
}

void MissionStepTutorialAddon::HandleTargetRegistered(const TargetPtr& id) {
    if (id != tutorialConfig.targetUI_ID || isTutorialShowing || tutorialRoutine.IsRunning()) return;
    tutorialRoutine = StartRoutine(DelayedTriggerTutorial());
}

Routine MissionStepTutorialAddon::DelayedTriggerTutorial() {
    if (tutorialConfig.showDelay > 0) co_await Seconds(tutorialConfig.showDelay);
    // The step may have completed during the delay.
    if (step->IsComplete() || isTutorialShowing) co_return;
    isTutorialShowing = true;
    TutorialRegistry::RequestTutorial(tutorialConfig.targetUI_ID);
}

void MissionStepTutorialAddon::HandleStepEnded() {
    tutorialRoutine.Stop();
    if (!tutorialConfig.enableTutorial) return;
    TutorialRegistry::OnTargetRegistered.UnsubscribeAll(this);
    TutorialRegistry::EndTutorial(tutorialConfig.targetUI_ID);
    // Lets the hint be asked for again if the step runs once more.
    isTutorialShowing = false;
}

}  // namespace Vrell::LevelArchitecture::MissionSystem::Tutorial
