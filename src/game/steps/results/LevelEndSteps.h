#pragma once

#include "game/mission/MissionStep.h"

namespace Vrell::UI::GamePlay {
class LevelSummaryView;
}

// Each of these steps shows its screen in place of the top view.

namespace Vrell::LevelArchitecture::MissionSystem {

/// Shows the level-clear screen, and completes at once.
class FinishLevelStep : public MissionStep {
public:
    enum class StarSource {
        InspectorOverride,  ///< `earnedStars`.
        SaveSystem          ///< The best result that is saved for the level, which includes this run's.
    };

    StarSource starSource = StarSource::InspectorOverride;
    int earnedStars = 3;

    void StartStep() override;

private:
    int StarsToShow() const;
};

}  // namespace Vrell::LevelArchitecture::MissionSystem

namespace Vrell::LevelArchitecture::MissionSystem::Steps {

class FinishParkingLevelStep : public FinishLevelStep {
public:
    FinishParkingLevelStep() { starSource = StarSource::SaveSystem; }
};

/// Celebrates for a while.
class ShowCongratulationsStep : public MissionStep {
public:
    float duration = 4;

    void StartStep() override;

protected:
    void OnDisable() override { delayRoutine.Stop(); }

private:
    Engine::Routine Celebrate();

    Engine::RoutineHandle delayRoutine;
};

/// Lists what the player has done, until the player goes on.
class ShowLevelSummaryStep : public MissionStep {
public:
    void StartStep() override;
    void HandleContinueClicked();

private:
    Engine::Ref<UI::GamePlay::LevelSummaryView> summaryView;
};

}  // namespace Vrell::LevelArchitecture::MissionSystem::Steps
