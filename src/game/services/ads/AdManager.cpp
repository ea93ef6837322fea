#include "game/services/ads/AdManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/services/Services.h"
#include "game/utility/FirstInstance.h"

using namespace Engine;

namespace Quen::AdsImplementation {
namespace {

constexpr float kRetrySeconds = 5;

/// Takes a copy, since the callback may ask for another ad and so replace itself.
template <class Callback, class... Args>
void CallIfSet(Callback callback, const Args&... arguments) {
    if (callback) callback(arguments...);
}

}  // namespace

void AdManager::OnCreate() {
    if (!Vrell::Utils::ClaimInstance(instance, *this)) return;
    Owner().KeepAcrossScenes();
    const auto preload = [this] {
        LoadInterstitialAd();
        LoadRewardedAd();
        LoadAppOpenAd();
    };
    Services().ads->Initialize({this, preload});
}

void AdManager::Present(FullScreenAd& ad) {
    lastAdShowTime = Time::RealNow();
    ad.Show();
}

void AdManager::LoadInterstitialAd() {
    const auto onLoaded = [this](const Ad& ad, const Failure& failure) {
        if (failure || !ad) return Log::Error("Failed to load interstitial: {}", failure.value_or(""));
        interstitialAd = ad;
    };
    Services().ads->Load(AdFormat::Interstitial, config->GetInterstitialAdUnitId(), {this, onLoaded});
}

void AdManager::ShowInterstitial() {
    if (!CanShowAd(interstitialAd)) return Log::Info("Interstitial not ready.");
    Present(*std::exchange(interstitialAd, nullptr));
    // The one place that reloads: it also covers an ad that fails to show, and so never closes.
    LoadInterstitialAd();
}

void AdManager::ShowRewardedAd(const std::function<void()>& callback) {
    RewardedAdCallback bundle;
    if (callback) {
        bundle.OnRewarded = [callback](const AdReward&) { callback(); };
        bundle.OnFailed = [](const std::string& message) { Log::Warning("Rewarded ad failed: {}", message); };
    }
    ShowRewardedAd(std::move(bundle));
}

void AdManager::ShowRewardedAd(RewardedAdCallback callback) {
    // One at a time: while an ad is on the screen, the request held is its watcher's, and a newer one must not take
    // its place, even if another ad has loaded meanwhile.
    if (IsRewardedAdReady() && !rewardedAdOnScreen) {
        currentRewardedCallback = std::move(callback);
        rewardedAdOnScreen = rewardedAd;
        return Present(*rewardedAd);
    }
    CallIfSet(callback.OnFailed, "Rewarded ad not ready. Loading...");
    Log::Info("Rewarded ad not ready. Loading new ad...");
    LoadRewardedAd();
}

void AdManager::LoadRewardedAd() {
    if (IsRewardedAdReady()) return;
    Services().ads->Load(AdFormat::Rewarded, config->GetRewardedAdUnitId(),
                         {this, std::bind_front(&AdManager::OnRewardedAdLoaded, this)});
}

void AdManager::OnRewardedAdLoaded(const Ad& ad, const Failure& failure) {
    if (ad && !failure) {
        rewardedAd = ad;
        lastRewardedFailure.clear();
        return RegisterRewardedAdEvents(ad);
    }
    // With ads switched off the retries fail for the whole run, and would push everything else out of the log.
    const std::string line = "Failed to load rewarded ad: " + failure.value_or("Unknown error");
    if (std::exchange(lastRewardedFailure, line) != line) Log::Error("{}", line);
    // Each request starts a load, and their retries must not pile up.
    rewardedRetry.Stop();
    rewardedRetry = StartRoutine(DelayedLoadRewardedAd(kRetrySeconds));
    // No request waits for a load: one that finds no ad ready is told so at once. The request held here is the one
    // whose ad is on the screen, and that ad pays it or tells it that it failed, whatever a later request loads.
}

Routine AdManager::DelayedLoadRewardedAd(float delay) {
    co_await Seconds(delay);
    LoadRewardedAd();
}

/// Only the ad on the screen speaks to the request held: another, such as one whose events come late, is logged only.
/// The handlers hold their ad weakly, as the ad holds them, and copies of them may outlive it.
void AdManager::RegisterRewardedAdEvents(const Ad& ad) {
    const std::weak_ptr<FullScreenAd> own = ad;
    const auto onOpened = [this, own] {
        Log::Info("Rewarded ad opened");
        if (IsOnScreen(own)) CallIfSet(currentRewardedCallback.OnAdShown);
    };
    const auto onRewarded = [this, own](const AdReward& reward) {
        Log::Info("User rewarded: {} {}", reward.amount, reward.type);
        if (IsOnScreen(own)) CallIfSet(currentRewardedCallback.OnRewarded, reward);
    };
    const auto onFailed = [this, own](const std::string& message) {
        Log::Error("Rewarded ad failed to show: {}", message);
        CallIfSet(EndRewardedAd(own).OnFailed, message);
    };
    const auto onClosed = [this, own] {
        Log::Info("Rewarded ad closed");
        CallIfSet(EndRewardedAd(own).OnAdClosed);
    };
    const auto onPaid = [](std::int64_t value, const std::string& currency) {
        Log::Info("Rewarded ad paid: {} {}", value, currency);
    };
    ad->opened = {this, onOpened};
    ad->rewarded = {this, onRewarded};
    ad->failedToShow = {this, onFailed};
    ad->closed = {this, onClosed};
    ad->clicked = {this, [] { Log::Info("Rewarded ad clicked"); }};
    ad->impressionRecorded = {this, [] { Log::Info("Rewarded ad impression recorded"); }};
    ad->paid = {this, onPaid};
}

bool AdManager::IsOnScreen(const std::weak_ptr<FullScreenAd>& ad) const {
    return rewardedAdOnScreen && ad.lock() == rewardedAdOnScreen;
}

RewardedAdCallback AdManager::EndRewardedAd(const std::weak_ptr<FullScreenAd>& ended) {
    const Ad ad = ended.lock();
    // An ad that has loaded while another showed is kept for the next request.
    if (ad && ad == rewardedAd) rewardedAd = nullptr;
    RewardedAdCallback callback;
    if (IsOnScreen(ended)) {
        rewardedAdOnScreen = nullptr;
        callback = std::exchange(currentRewardedCallback, {});
    }
    LoadRewardedAd();
    return callback;
}

void AdManager::LoadAppOpenAd() {
    const auto onFailedToShow = [this](const std::string& message) {
        Log::Error("App open ad failed to show: {}", message);
        EndAppOpenAd();
    };
    const auto onLoaded = [this, onFailedToShow](const Ad& ad, const Failure& failure) {
        if (failure || !ad) return Log::Error("Failed to load app open ad: {}", failure.value_or(""));
        appOpenAd = ad;
        ad->closed = {this, [this] { EndAppOpenAd(); }};
        ad->failedToShow = {this, onFailedToShow};
    };
    Services().ads->Load(AdFormat::AppOpen, config->GetAppOpenAdUnitId(), {this, onLoaded});
}

void AdManager::ShowAppOpenAd() {
    if (!CanShowAd(appOpenAd) || appOpenAdShowing) return Log::Info("App Open ad not ready or already showing.");
    appOpenAdShowing = true;
    Present(*appOpenAd);
}

void AdManager::EndAppOpenAd() {
    appOpenAd = nullptr;
    appOpenAdShowing = false;
    LoadAppOpenAd();
}

void AdManager::OnApplicationPaused(bool paused) {
    if (paused) {
        pausedAt = WallClock::Now();
        return;
    }
    // No frames run during a pause, so the engine's real time has missed it.
    lastAdShowTime -= std::max(0.0f, std::chrono::duration<float>(WallClock::Now() - pausedAt).count());
    if (Time::RealNow() - lastAdShowTime <= appOpenCooldownSeconds) {
        return Log::Info("Skipping AppOpen ad: recent ad shown within 15 seconds.");
    }
    ShowAppOpenAd();
}

std::unique_ptr<BannerAd> AdManager::LoadBanner(AdFormat size, AdPosition position, const std::string& adUnitId) {
    return Services().ads->LoadBanner(size, position, adUnitId);
}

void AdManager::ShowTopBanner() {
    if (bannerTop) return bannerTop->Show();
    bannerTop = LoadBanner(AdFormat::Banner, config->BannerPosition(), config->GetBannerAdUnitId());
}

void AdManager::ShowMRectBanner() {
    if (bannerMRect) return bannerMRect->Show();
    bannerMRect = LoadBanner(AdFormat::MediumRectangle, config->MRECPosition(), config->GetMRECAdUnitId());
}

void AdManager::HideTopBanner() {
    if (bannerTop) bannerTop->Hide();
}

void AdManager::HideMrectBanner() {
    if (bannerMRect) bannerMRect->Hide();
}

void AdManager::HideAllBanners() {
    HideTopBanner();
    HideMrectBanner();
}

}  // namespace Quen::AdsImplementation
