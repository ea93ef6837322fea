#pragma once

#include "game/mission/MissionStep.h"

namespace Vrell::LevelArchitecture::MissionSystem {

/// Shows the gameplay HUD, into which the control steps after it put their panels.
class SetupGameplayHUDStep : public MissionStep {
public:
    bool showMinimap = true;

    void StartStep() override;
};

}  // namespace Vrell::LevelArchitecture::MissionSystem
