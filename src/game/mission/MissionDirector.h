#pragma once

#include <memory>
#include <vector>

#include "game/events/GameEventSystem.h"
#include "game/mission/MissionStep.h"

namespace Vrell {
class LevelData;
}

namespace Vrell::LevelArchitecture::MissionSystem {

class MissionDirectorAddon;

/// Plays a level's steps one after another, and tells its add-ons and the hub how the mission goes. Nothing restarts
/// a director: another attempt loads the game scene again.
class MissionDirector : public Engine::Component {
public:
    bool playOnAwake = true;  ///< Start on the first frame. Otherwise its owner calls `StartMission`.
    std::shared_ptr<LevelData> levelData;
    /// In play order. When it is left empty, the steps on the director's own object are played.
    MissionStepList steps = std::make_shared<MissionStepList::element_type>();

    void StartMission();
    /// Starts the first step, for an add-on that held it back. Only the first call counts.
    void BeginStepExecution();
    /// For `MissionStep::CompleteStep`. Any step but the current one is ignored.
    void OnStepCompleted(const MissionStep& step);
    /// Ends the current step without completing it, and shows the game-over screen.
    void FailMission();
    /// A cheat: moves on without completing the current step.
    void SkipCurrentStep();

    MissionStep* GetCurrentStep() const { return currentStep; }
    /// -1 before the start, and the number of steps after the last.
    int GetCurrentStepIndex() const { return currentStepIndex; }
    int GetTotalStepsCount() const { return steps ? static_cast<int>(steps->size()) : 0; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void CollectStepsAndAddons();
    void TellAddons(void (MissionDirectorAddon::*hook)()) const;
    void PlayNextStep();
    void OnMissionComplete();

    int currentStepIndex = -1;
    Engine::Ref<MissionStep> currentStep;
    std::vector<Engine::Ref<MissionDirectorAddon>> addons;
    bool isCollected = false;
    bool isExecutionStarted = false;
};

}  // namespace Vrell::LevelArchitecture::MissionSystem
