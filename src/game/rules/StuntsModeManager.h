#pragma once

#include <string>

#include "game/rules/ModeRules.h"

namespace Vrell::LevelArchitecture {

/// The clock of a stunt level. It runs from the moment the player gets the vehicle until the destination, and fails the
/// mission when the allowance is used up. The first one created wins.
class StuntsModeManager : public ModeRules {
public:
    // In seconds of game time. The limits are the selected level's, from the first frame on.
    float ElapsedTime = 0;
    bool IsTimerRunning = false;
    float threeStarTimeLimit = 30;
    float twoStarTimeLimit = 60;
    float maxTimeAllowed = 120;  ///< 0 or less is no limit.

    float stuntsMaxSpeed = 200;
    float stuntsEngineTorque = 4000;

    StuntsModeManager() { overrideCameraConfig = true; }

    static StuntsModeManager* Instance() { return instance; }

    void InitializeMode() override;
    void StopTimer() { IsTimerRunning = false; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;
    void HandlePlayerSpawned(Engine::CarController* vehicle) override;

private:
    void HandleMissionStepStarted(const std::string& stepName, const std::string& stepType);

    static inline Engine::Ref<StuntsModeManager> instance;
};

}  // namespace Vrell::LevelArchitecture
