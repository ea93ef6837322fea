#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace Vrell::LevelArchitecture::GameSession {

/// Adds an environment to a scene that has no mission to load one.
class EnvironmentLoader : public Engine::Component {
public:
    bool loadEnvironmentOnStart = true;
    std::string fallbackSceneName = "CityTraffic_New";

    /// Does nothing when that scene is loaded already.
    void LoadEnvironment();

protected:
    void OnFirstFrame() override;
};

}  // namespace Vrell::LevelArchitecture::GameSession
