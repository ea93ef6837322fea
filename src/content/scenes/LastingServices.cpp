/*
 * Creates the objects that serve a whole run: feedbacks, scene loader, app services, remote
 * configuration, cloud copy, sign-in and ads. The loader is made first, because its events link
 * the others to scene changes.
 */
#include "content/scenes/LastingServices.h"

#include "content/scenes/Feedbacks.h"
#include "engine/scene/SceneObject.h"
#include "game/services/AppServicesInit.h"
#include "game/services/AuthManager_Tarn.h"
#include "game/services/CloudSaveSystem_Tarn.h"
#include "game/services/RemoteConfigManager.h"
#include "game/services/ads/AdManager.h"
#include "game/services/ads/SceneAds.h"
#include "game/views/loading/LoadingManager.h"

using namespace Engine;
using namespace Quen::AdsImplementation;

namespace Vrell::Content {
namespace {

/// No banner follows the player into another scene.
void BuildAds(const std::shared_ptr<GameEvent>& leavingScene) {
    SceneObject& ads = SceneObject::Create("Ads");
    ads.AddComponent<AdManager>().config = std::make_shared<ProjectConfigDefault>();
    auto& banners = ads.AddComponent<SceneAdsDisplayer>();
    // Both kinds of banner share the loader's own event object, so one raising of it reaches both.
    banners.OnAdpBannerShow.event = leavingScene;
    banners.OnMrectBannerShow.event = leavingScene;
}

}  // namespace

void BuildLastingServices() {
    BuildFeedbacks();
    // The loader stands for everything below it, so a new lasting object belongs after this line.
    // The feedbacks have a check of their own.
    if (LoadingManager::Instance()) return;
    auto& loader = SceneObject::Create("Loading manager").AddComponent<LoadingManager>();
    loader.loadingDelay = 0.8f;  // Long enough for the loading view to come in.
    loader.onStartLoading = std::make_shared<GameEvent>();
    loader.onSceneLoadedEvent = std::make_shared<GameEvent>();
    loader.onEndSceneClosed = std::make_shared<GameEvent>();

    SceneObject::Create("App services").AddComponent<AppServicesInit>();
    SceneObject::Create("Remote configuration").AddComponent<RemoteConfigManager>();
    SceneObject::Create("Cloud copy").AddComponent<CloudSaveSystem_Tarn>();
    SceneObject::Create("Sign-in").AddComponent<AuthManager_Tarn>();
    // Needs onStartLoading to be set already, or the banners would be given an empty pointer.
    BuildAds(loader.onStartLoading);
}

}  // namespace Vrell::Content
