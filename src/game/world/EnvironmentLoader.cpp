/*
 * Loads a fallback scene beside those already running, on the first frame if the flag is set, or
 * on demand.
 */
#include "game/world/EnvironmentLoader.h"

#include "engine/scene/Scenes.h"

using namespace Engine;

namespace Vrell::LevelArchitecture::GameSession {

void EnvironmentLoader::OnFirstFrame() {
    if (loadEnvironmentOnStart) LoadEnvironment();
}

void EnvironmentLoader::LoadEnvironment() {
    // An empty name turns loading off. Additive mode keeps the current scene, and this component
    // with it.
    if (!fallbackSceneName.empty() && !Scenes::Find(fallbackSceneName))
        Scenes::Load(fallbackSceneName, LoadMode::Additive);
}

}  // namespace Vrell::LevelArchitecture::GameSession
