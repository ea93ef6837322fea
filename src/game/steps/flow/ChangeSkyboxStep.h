#pragma once

#include "game/mission/MissionStep.h"
#include "game/world/sky/SkyboxChanger.h"

namespace Vrell::LevelArchitecture::MissionSystem::Steps {

/// Changes the sky and the rain, and completes at once.
class ChangeSkyboxStep : public MissionStep {
public:
    using SkyboxMode = Vrell::SkyboxMode;
    using RainToggle = Vrell::RainToggle;

    SkyboxMode skybox = SkyboxMode::None;
    RainToggle rain = RainToggle::None;

    void StartStep() override {
        MissionStep::StartStep();
        SkyboxChanger::Apply("ChangeSkyboxStep", skybox, rain);
        CompleteStep();
    }
};

}  // namespace Vrell::LevelArchitecture::MissionSystem::Steps
