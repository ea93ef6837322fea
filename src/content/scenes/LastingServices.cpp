#include "content/scenes/LastingServices.h"

#include "engine/scene/SceneObject.h"
#include "game/views/loading/LoadingManager.h"

using namespace Engine;

namespace Vrell::Content {

void BuildLastingServices() {
    if (LoadingManager::Instance()) return;
    auto& loader = SceneObject::Create("Loading manager").AddComponent<LoadingManager>();
    loader.loadingDelay = 0.8f;  // Long enough for the loading view to come in.
    loader.onStartLoading = std::make_shared<GameEvent>();
    loader.onSceneLoadedEvent = std::make_shared<GameEvent>();
    loader.onEndSceneClosed = std::make_shared<GameEvent>();
}

}  // namespace Vrell::Content
