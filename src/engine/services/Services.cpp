/*
 * Fills the set of service providers with desktop implementations, configured from settings that
 * are loaded once, and hands out the shared set.
 */
#include "engine/services/Services.h"

#include "engine/core/Service.h"
#include "engine/services/desktop/FolderCloudStore.h"
#include "engine/services/desktop/HouseAds.h"
#include "engine/services/desktop/LocalProviders.h"
#include "engine/services/desktop/StoredAchievements.h"
#include "engine/services/desktop/StoredNotifications.h"

namespace Engine {

ServiceProviders::ServiceProviders() {
    const auto settings = ServiceSettings::Load();
    signIn = std::make_unique<LocalSignIn>(settings.signInSilently);
    achievements = std::make_unique<StoredAchievements>();
    cloud = std::make_unique<FolderCloudStore>(settings.cloudFolder);
    app = std::make_unique<LocalAppServices>();
    remoteConfig = std::make_unique<LocalRemoteConfig>(settings.remoteConfig);
    ads = std::make_unique<HouseAds>(settings.ads);
    notifications = std::make_unique<StoredNotifications>();
    storePage = std::make_unique<WebStorePage>(settings.storePage);
}

// The reference gives access to the owning pointers themselves. Assigning another provider
// destroys the previous one, so references to that one must not be kept across the change.
ServiceProviders& Services() {
    return Service<ServiceProviders>();
}

}  // namespace Engine
