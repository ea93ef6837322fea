/*
 * Defines the settings that AdManager asks for when it loads ads, and a default set held in plain
 * fields. AdManager sees only the abstract base, so another configuration can replace the default
 * without changes there. Unit ids are read at each load, but a banner's position and id are read
 * just once, when it is created; later shows reuse that banner.
 */
#pragma once

#include <string>

#include "engine/core/Asset.h"
#include "engine/services/Ads.h"

namespace Quen::AdsImplementation {

/// Where the banners go, and the unit that each format is loaded from.
class ProjectConfigBase : public Engine::Asset {
public:
    virtual Engine::AdPosition BannerPosition() const = 0;
    virtual Engine::AdPosition MRECPosition() const = 0;
    virtual std::string GetBannerAdUnitId() const = 0;
    virtual std::string GetMRECAdUnitId() const = 0;
    virtual std::string GetInterstitialAdUnitId() const = 0;
    virtual std::string GetRewardedAdUnitId() const = 0;
    virtual std::string GetAppOpenAdUnitId() const = 0;
};

// The fields are public and each getter returns the current value, so a changed interstitial id
// takes effect at the next load.
class ProjectConfigDefault : public ProjectConfigBase {
public:
    Engine::AdPosition bannerPosition = Engine::AdPosition::Top;
    Engine::AdPosition mrecPosition = Engine::AdPosition::BottomLeft;
    // Served by GetBannerAdUnitId; the rectangle's id below is served by GetMRECAdUnitId.
    std::string bannerTopAdUnitId = "house/banner";
    std::string bannerMRectAdUnitId = "house/rectangle";
    std::string interstitialAdUnitId = "house/interstitial";
    std::string rewardedAdUnitId = "house/rewarded";
    std::string appOpenAdUnitId = "house/app-open";

    Engine::AdPosition BannerPosition() const override { return bannerPosition; }
    Engine::AdPosition MRECPosition() const override { return mrecPosition; }
    std::string GetBannerAdUnitId() const override { return bannerTopAdUnitId; }
    std::string GetMRECAdUnitId() const override { return bannerMRectAdUnitId; }
    std::string GetInterstitialAdUnitId() const override { return interstitialAdUnitId; }
    std::string GetRewardedAdUnitId() const override { return rewardedAdUnitId; }
    std::string GetAppOpenAdUnitId() const override { return appOpenAdUnitId; }
};

}  // namespace Quen::AdsImplementation
