/*
 * Forwards static ad requests to the AdManager instance, so callers need not hold or check it.
 * Each call first goes through IsManagerValid; without a manager the request is logged and
 * dropped, not queued for later. Only the rewarded overload with separate callbacks also tells its
 * caller about that.
 */
#include "game/services/ads/ZoldAdCaller.h"

#include "engine/core/Log.h"

using namespace Engine;

namespace Quen::AdsImplementation {

// Logs one warning for each refused request, so callers need no message of their own.
bool ZoldAdCaller::IsManagerValid() {
    if (!AdManager::Instance()) LogMissingInstance();
    return AdManager::Instance() != nullptr;
}

void ZoldAdCaller::LogMissingInstance() {
    Log::Warning("[ZoldAdCaller] The AdManager instance is missing or destroyed. The request is ignored.");
}

void ZoldAdCaller::ShowRewardedAd(const std::function<void()>& onComplete) {
    // With no manager the action never runs, and the caller hears nothing.
    if (IsManagerValid()) AdManager::Instance()->ShowRewardedAd(onComplete);
}

void ZoldAdCaller::ShowRewardedAd(std::function<void(const AdReward&)> onRewarded,
                                  std::function<void(const std::string&)> onFailed, std::function<void()> onAdClosed,
                                  std::function<void()> onAdShown) {
    if (IsManagerValid()) {
        AdManager::Instance()->ShowRewardedAd(RewardedAdCallback{std::move(onRewarded), std::move(onFailed),
                                                                 std::move(onAdClosed), std::move(onAdShown)});
    } else if (onFailed) {
        // Lets a caller that waits for an outcome go on, for instance to unlock a button. The
        // manager uses the same callback when no ad is ready.
        onFailed("The AdManager instance is null.");
    }
}

void ZoldAdCaller::ShowIntAd() {
    if (IsManagerValid()) AdManager::Instance()->ShowInterstitial();
}

void ZoldAdCaller::ShowAppOpenAd() {
    if (IsManagerValid()) AdManager::Instance()->ShowAppOpenAd();
}

void ZoldAdCaller::ShowTopBanner() {
    if (IsManagerValid()) AdManager::Instance()->ShowTopBanner();
}

void ZoldAdCaller::ShowMrectBanner() {
    if (IsManagerValid()) AdManager::Instance()->ShowMRectBanner();
}

void ZoldAdCaller::HideTopBanner() {
    if (IsManagerValid()) AdManager::Instance()->HideTopBanner();
}

void ZoldAdCaller::HideMrectBanner() {
    if (IsManagerValid()) AdManager::Instance()->HideMrectBanner();
}

void ZoldAdCaller::HideAllBanners() {
    if (IsManagerValid()) AdManager::Instance()->HideAllBanners();
}

}  // namespace Quen::AdsImplementation
