#pragma once

#include "game/services/ads/AdManager.h"

namespace Quen::AdsImplementation {

/// How game code asks for ads. Without an `AdManager` a request is logged and ignored.
class ZoldAdCaller {
public:
    ZoldAdCaller() = delete;

    static bool IsManagerValid();
    static void LogMissingInstance();

    static void ShowIntAd();
    /// The action runs when the reward is earned, which may be after the caller's scene has gone.
    static void ShowRewardedAd(const std::function<void()>& onComplete);
    static void ShowRewardedAd(std::function<void(const Engine::AdReward&)> onRewarded,
                               std::function<void(const std::string&)> onFailed, std::function<void()> onAdClosed,
                               std::function<void()> onAdShown);
    static void ShowAppOpenAd();

    static void ShowTopBanner();
    static void ShowMrectBanner();
    static void HideTopBanner();
    static void HideMrectBanner();
    static void HideAllBanners();
    static void ShowHideBanner(bool show) { show ? ShowTopBanner() : HideTopBanner(); }
    static void ShowHideMREC(bool show) { show ? ShowMrectBanner() : HideMrectBanner(); }
};

}  // namespace Quen::AdsImplementation
