#pragma once

#include <memory>

#include "engine/services/Ads.h"
#include "engine/services/AppServices.h"
#include "engine/services/PlayerServices.h"

namespace Engine {

/// Who provides each service. They start out as the desktop's; replace one before anything has used it.
struct ServiceProviders {
    ServiceProviders();

    std::unique_ptr<SignIn> signIn;
    std::unique_ptr<Achievements> achievements;
    std::unique_ptr<CloudStore> cloud;
    std::unique_ptr<AppServices> app;
    std::unique_ptr<RemoteConfig> remoteConfig;
    std::unique_ptr<Ads> ads;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<StorePage> storePage;
};

ServiceProviders& Services();

}  // namespace Engine
