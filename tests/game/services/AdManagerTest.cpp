/*
 * Checks how rewarded, interstitial, app-open and banner ads are loaded, shown and replaced, with
 * a scripted service answering the requests. Start installs that service before it spawns the ad
 * manager, and Settle alternates the service's answers with frames. Tests mostly ask for ads
 * through the static caller, play the service's part by calling the callbacks of the latest ad,
 * and settle again before they read what was reported. The wall clock is moved by hand, so time
 * away from the game passes without waiting.
 */
#include <thread>

#include "game/events/GameEvent.h"
#include "game/services/ads/SceneAds.h"
#include "game/services/ads/ZoldAdCaller.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedServices.h"

using namespace Engine;
using namespace Quen::AdsImplementation;
using testing::ElementsAre;

namespace {

// The scripted services are the first base, so they are constructed before the engine test and
// destroyed after it. They outlive the objects that use them.
class AdManagerTest : protected ScriptedServices, public EngineTest {
protected:
    void Start() {
        WallClock::Set(WallClock::Now());
        Install();
        Spawn<AdManager>([](AdManager& ads) { ads.config = std::make_shared<ProjectConfigDefault>(); });
        Settle();
    }
    void Settle() {
        // An answer can lead to another request a frame later, so a single round would leave
        // chained loads half done.
        for (int round = 0; round < 3; ++round) {
            Answer();
            Frames();
        }
    }
    /// What the request hears goes into `events`, after `who` when that is given.
    void AskForReward(const std::string& who = "") {
        const std::string by = who.empty() ? "" : who + ": ";
        // The callbacks are for the reward, a failure, the closing and the showing, in that order.
        // They run after this function has returned, so the prefix is captured by value.
        ZoldAdCaller::ShowRewardedAd([this, by](const AdReward& reward) { events.push_back(by + reward.type); },
                                     [this, by](const std::string& why) { events.push_back(by + why); },
                                     [this, by] { events.push_back(by + "closed"); },
                                     [this, by] { events.push_back(by + "shown"); });
    }
    void ComeBackAfter(int seconds) {
        Game().SetPaused(true);
        // The clock has to move between pausing and resuming, so that the manager finds the time
        // gone by when it comes back.
        WallClock::Set(WallClock::Now() + std::chrono::seconds(seconds));
        Game().SetPaused(false);
    }

    std::vector<std::string> events;
};

TEST_F(AdManagerTest, ARewardedAdReportsOnTheMainThreadAndTheNextIsLoaded) {
    // Asked before there is a manager, the caller must report the failure to the request at once.
    AskForReward();
    Start();
    AskForReward();
    std::thread([ad = latestAd[AdFormat::Rewarded]] {
        ad->opened();
        ad->rewarded({1, "coins"});
        ad->closed();
    }).join();
    // The one event is the failure from before Start. What the other thread reported has to wait
    // until the main thread runs frames in Settle.
    EXPECT_EQ(events.size(), 1u);
    Settle();
    AskForReward();
    latestAd[AdFormat::Rewarded]->failedToShow("no picture");
    Settle();
    EXPECT_TRUE(TakeError("Rewarded ad failed to show"));
    EXPECT_THAT(events, ElementsAre("The AdManager instance is null.", "shown", "coins", "closed", "no picture"));
    EXPECT_TRUE(AdManager::Instance()->IsRewardedAdReady());
}

TEST_F(AdManagerTest, OnlyTheRewardedAdRetriesAndItsRetriesDoNotPileUp) {
    // Set before Start so that the very first loads fail too.
    failing = true;
    Start();
    AskForReward();
    ZoldAdCaller::ShowIntAd();
    Settle();
    EXPECT_THAT(events, ElementsAre("Rewarded ad not ready. Loading..."));
    EXPECT_EQ(Logged("Failed to load rewarded ad"), 1) << "the same failure is not repeated";
    failing = false;
    RunFor(5.1f);
    Settle();
    EXPECT_TRUE(TakeError("Failed to load"));
    EXPECT_TRUE(AdManager::Instance()->IsRewardedAdReady());
    // One load at the start, one for the request that found no ad, and a single retry after 5 s,
    // although two loads had failed by then. A retry for each failure would make it 4.
    EXPECT_EQ(adRequests[AdFormat::Rewarded], 3);
    EXPECT_EQ(adRequests[AdFormat::Interstitial], 1);
    EXPECT_EQ(adRequests[AdFormat::AppOpen], 1);
}

TEST_F(AdManagerTest, WhileARewardedAdShowsNoOtherRequestOrAdTakesOrEndsItsReward) {
    Start();
    std::shared_ptr<ScriptedServices::Ad> previous;
    // The second request's load either brings an ad, which the third request must not show, or fails.
    for (const bool loadFails : {false, true}) {
        events.clear();
        AskForReward("watcher");
        // Kept by hand because latestAd moves on as soon as the next load brings an ad.
        const auto onScreen = latestAd[AdFormat::Rewarded];
        failing = loadFails;
        AskForReward("second");
        Settle();
        AskForReward("third");
        if (previous) previous->closed();  // Late news of the ad before, which must not end this one.
        Settle();
        // Counted before the watched ad closes, to tell whether closing it starts another load.
        const int requests = adRequests[AdFormat::Rewarded];
        onScreen->opened();
        onScreen->rewarded({1, "coins"});
        onScreen->closed();
        Settle();
        const std::string notReady = "Rewarded ad not ready. Loading...";
        // The later requests are turned away without replacing the watcher's callbacks, so the
        // showing, the reward and the closing all still go to the first request.
        EXPECT_THAT(events, ElementsAre("second: " + notReady, "third: " + notReady, "watcher: shown", "watcher: coins",
                                        "watcher: closed"))
            << loadFails;
        if (!loadFails) {
            EXPECT_EQ(adRequests[AdFormat::Rewarded], requests) << "the ad that loaded meanwhile is kept";
        }
        previous = onScreen;
    }
    EXPECT_TRUE(TakeError("Failed to load rewarded ad"));
}

TEST_F(AdManagerTest, ClosingAnInterstitialKeepsTheOneThatLoadedMeanwhile) {
    Start();
    const auto first = latestAd[AdFormat::Interstitial];
    ZoldAdCaller::ShowIntAd();
    // The next interstitial loads here, while the first is still on screen.
    Settle();
    const auto second = latestAd[AdFormat::Interstitial];
    first->closed();
    Settle();
    ZoldAdCaller::ShowIntAd();
    // If nothing had loaded meanwhile, both names would mean the same ad and the count below would
    // prove nothing.
    EXPECT_NE(first, second);
    EXPECT_EQ(second->shown, 1);
}

TEST_F(AdManagerTest, ResumingShowsAnAppOpenAdAfterTheCooldownEvenIfTheLastFailedToShow) {
    Start();
    // No app-open ad has been shown yet, so the first return shows one without any time away.
    ComeBackAfter(0);
    ASSERT_EQ(latestAd[AdFormat::AppOpen]->shown, 1);
    latestAd[AdFormat::AppOpen]->failedToShow("no picture");
    Settle();
    EXPECT_TRUE(TakeError("no picture"));
    RunFor(20);
    ZoldAdCaller::ShowIntAd();
    RunFor(10);
    ComeBackAfter(20);
    // Twenty seconds away are too few, and 16 more are enough. The count of 0 also shows that the
    // ad that failed, which had reached 1, was replaced by a fresh one.
    EXPECT_EQ(latestAd[AdFormat::AppOpen]->shown, 0);
    ComeBackAfter(16);
    EXPECT_EQ(latestAd[AdFormat::AppOpen]->shown, 1);
}

TEST_F(AdManagerTest, EachBannerIsMadeOnceAndASceneEventHidesItUnlessItsFlagIsSet) {
    Start();
    auto& asker = Spawn<Vrell::AdsBannerShowOnEnable>();
    auto leaving = std::make_shared<Vrell::GameEvent>();
    auto& displayer = Spawn<Vrell::SceneAdsDisplayer>([&](Vrell::SceneAdsDisplayer& ads) {
        // One event serves both banners, so each Raise shows side by side how a set and an unset
        // flag behave.
        ads.OnAdpBannerShow.event = leaving;
        ads.OnMrectBannerShow.event = leaving;
    });
    int kept = 0;
    displayer.DoOnAdp.Subscribe([&] { ++kept; });
    Banner& top = *latestBanner.at(AdFormat::Banner);
    Banner& rectangle = *latestBanner.at(AdFormat::MediumRectangle);

    leaving->Raise();
    EXPECT_FALSE(top.visible || rectangle.visible);
    // Enabling the object again asks for both banners, which brings back the ones hidden before.
    asker.Owner().SetActive(false);
    asker.Owner().SetActive(true);
    EXPECT_TRUE(top.visible && rectangle.visible);
    displayer.ToShowAdp = true;
    leaving->Raise();
    EXPECT_TRUE(top.visible);
    EXPECT_FALSE(rectangle.visible);
    // Only the second Raise counts: the subscriber is told when the flag keeps the banner, not
    // when the banner is hidden.
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(adRequests[AdFormat::Banner], 1);
    EXPECT_EQ(adRequests[AdFormat::MediumRectangle], 1);
}

}  // namespace
