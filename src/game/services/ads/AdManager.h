#pragma once

#include <functional>
#include <limits>
#include <memory>

#include "engine/platform/WallClock.h"
#include "engine/scene/Component.h"
#include "game/services/ads/ProjectConfig.h"

namespace Quen::AdsImplementation {

/// What becomes of a rewarded ad. Any of these may be empty. They may run after the asker's scene has gone, so they
/// hold components by `Ref`.
struct RewardedAdCallback {
    std::function<void(const Engine::AdReward&)> OnRewarded;
    std::function<void(const std::string&)> OnFailed;
    std::function<void()> OnAdClosed;
    std::function<void()> OnAdShown;
};

/// Keeps an interstitial, a rewarded and an app-open ad loaded, and owns the two banners. It lives for the whole run.
/// A request that finds no ad ready is dropped, and only the rewarded ad is tried again after a failed load. A rewarded
/// request made while a rewarded ad is on the screen is refused as if none were ready, so that each ad pays its own
/// watcher.
class AdManager : public Engine::Component {
public:
    std::shared_ptr<ProjectConfigBase> config;
    float appOpenCooldownSeconds = 45;  ///< Real time after any full-screen ad in which resuming shows none.

    static AdManager* Instance() { return instance; }

    void ShowInterstitial();
    void LoadInterstitialAd();

    /// Runs the action when the reward is earned.
    void ShowRewardedAd(const std::function<void()>& callback);
    void ShowRewardedAd(RewardedAdCallback callback);
    void LoadRewardedAd();
    bool IsRewardedAdReady() const { return CanShowAd(rewardedAd); }

    void ShowAppOpenAd();
    void LoadAppOpenAd();

    void ShowTopBanner();
    void ShowMRectBanner();
    void HideTopBanner();
    void HideMrectBanner();
    void HideAllBanners();

protected:
    void OnCreate() override;
    void OnApplicationPaused(bool paused) override;
    void OnDestroy() override { HideAllBanners(); }

private:
    using Ad = std::shared_ptr<Engine::FullScreenAd>;

    static bool CanShowAd(const Ad& ad) { return ad && ad->CanShow(); }
    static std::unique_ptr<Engine::BannerAd> LoadBanner(Engine::AdFormat size, Engine::AdPosition position,
                                                        const std::string& adUnitId);
    void Present(Engine::FullScreenAd& ad);
    void OnRewardedAdLoaded(const Ad& ad, const Engine::Failure& failure);
    void RegisterRewardedAdEvents(const Ad& ad);
    bool IsOnScreen(const std::weak_ptr<Engine::FullScreenAd>& ad) const;
    /// Lets go of the ad, and answers with the request held if it was the one on the screen.
    RewardedAdCallback EndRewardedAd(const std::weak_ptr<Engine::FullScreenAd>& ended);
    Engine::Routine DelayedLoadRewardedAd(float delay);
    void EndAppOpenAd();

    static inline Engine::Ref<AdManager> instance;
    std::unique_ptr<Engine::BannerAd> bannerTop;
    std::unique_ptr<Engine::BannerAd> bannerMRect;
    Ad interstitialAd;
    Ad rewardedAd;
    RewardedAdCallback currentRewardedCallback;  ///< Of the rewarded ad on the screen, until it closes or fails.
    Ad rewardedAdOnScreen;                       ///< One at a time.
    Engine::RoutineHandle rewardedRetry;
    std::string lastRewardedFailure;  ///< Empty unless the loads are failing.
    Ad appOpenAd;
    bool appOpenAdShowing = false;
    float lastAdShowTime = -std::numeric_limits<float>::infinity();
    Engine::WallClock::LocalTime pausedAt = Engine::WallClock::Now();
};

}  // namespace Quen::AdsImplementation
