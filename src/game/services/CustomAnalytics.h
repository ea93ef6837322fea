#pragma once

#include <string>

#include "game/events/GameEnums.h"

namespace Vrell {

/// Writes a line to the log when a level starts, is completed or is failed. Nothing is sent anywhere.
class CustomAnalytics {
public:
    static constexpr int STARTED_LEVEL = 0;
    static constexpr int COMPLETED_LEVEL = 1;
    static constexpr int FAILED_LEVEL = 2;

    CustomAnalytics() = delete;

    /// Subscribes for the whole run. A start-up hook calls it.
    static void Initialize();

    // Any other type of progress than the three above logs nothing.
    static void LevelProgression(int num, int TypeProg);
    static void LevelProgressionAccordingToMode(const std::string& modeAndLevelNo, int TypeProg);
    static void eventMessage(std::string eventName);

private:
    static void HandleMissionInitialized();
    static void HandleLevelCompleted(ModeType mode, int levelIndex);
    static void HandleMissionFailed();
    static int GetCurrentLevelIndex();
};

}  // namespace Vrell
