#pragma once

#include "game/mission/MissionStep.h"
#include "game/tutorial/TutorialRegistry.h"

namespace Vrell::LevelArchitecture::MissionSystem::Tutorial {

struct StepTutorialConfig {
    bool enableTutorial = false;
    TargetPtr targetUI_ID;
    float showDelay = 0.5f;  ///< Seconds of game time after the step has started and the control is on screen.
};

/// Beside a step: asks for one control's hint, at most once each time the step runs, and withdraws it at the end.
class MissionStepTutorialAddon : public Engine::Component {
public:
    StepTutorialConfig tutorialConfig;

protected:
    void OnCreate() override;

private:
    void HandleStepStarted();
    void HandleTargetRegistered(const TargetPtr& id);
    Engine::Routine DelayedTriggerTutorial();
    void HandleStepEnded();

    Engine::Ref<MissionStep> step;
    bool isTutorialShowing = false;
    Engine::RoutineHandle tutorialRoutine;
};

}  // namespace Vrell::LevelArchitecture::MissionSystem::Tutorial
