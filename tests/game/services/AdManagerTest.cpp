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

class AdManagerTest : protected ScriptedServices, public EngineTest {
protected:
    void Start() {
        WallClock::Set(WallClock::Now());
        Install();
        Spawn<AdManager>([](AdManager& ads) { ads.config = std::make_shared<ProjectConfigDefault>(); });
        Settle();
    }
    void Settle() {
        for (int round = 0; round < 3; ++round) {
            Answer();
            Frames();
        }
    }
    void AskForReward() {
        ZoldAdCaller::ShowRewardedAd([this](const AdReward& reward) { events.push_back(reward.type); },
                                     [this](const std::string& why) { events.push_back(why); },
                                     [this] { events.emplace_back("closed"); },
                                     [this] { events.emplace_back("shown"); });
    }
    void ComeBackAfter(int seconds) {
        Game().SetPaused(true);
        WallClock::Set(WallClock::Now() + std::chrono::seconds(seconds));
        Game().SetPaused(false);
    }

    std::vector<std::string> events;
};

TEST_F(AdManagerTest, ARewardedAdReportsOnTheMainThreadAndTheNextIsLoaded) {
    AskForReward();
    Start();
    AskForReward();
    std::thread([ad = latestAd[AdFormat::Rewarded]] {
        ad->opened();
        ad->rewarded({1, "coins"});
        ad->closed();
    }).join();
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
    EXPECT_EQ(adRequests[AdFormat::Rewarded], 3);
    EXPECT_EQ(adRequests[AdFormat::Interstitial], 1);
    EXPECT_EQ(adRequests[AdFormat::AppOpen], 1);
}

TEST_F(AdManagerTest, ALoadThatFailsWhileARewardedAdShowsLeavesItsRewardToTheWatcher) {
    Start();
    AskForReward();
    const auto onScreen = latestAd[AdFormat::Rewarded];
    failing = true;
    AskForReward();  // Pressed again while the ad shows: none is ready, so a load starts, and fails.
    Settle();
    EXPECT_TRUE(TakeError("Failed to load rewarded ad"));
    onScreen->opened();
    onScreen->rewarded({1, "coins"});
    onScreen->closed();
    Settle();
    EXPECT_THAT(events, ElementsAre("Rewarded ad not ready. Loading...", "shown", "coins", "closed"));
}

TEST_F(AdManagerTest, ClosingAnInterstitialKeepsTheOneThatLoadedMeanwhile) {
    Start();
    const auto first = latestAd[AdFormat::Interstitial];
    ZoldAdCaller::ShowIntAd();
    Settle();
    const auto second = latestAd[AdFormat::Interstitial];
    first->closed();
    Settle();
    ZoldAdCaller::ShowIntAd();
    EXPECT_NE(first, second);
    EXPECT_EQ(second->shown, 1);
}

TEST_F(AdManagerTest, ResumingShowsAnAppOpenAdAfterTheCooldownEvenIfTheLastFailedToShow) {
    Start();
    ComeBackAfter(0);
    ASSERT_EQ(latestAd[AdFormat::AppOpen]->shown, 1);
    latestAd[AdFormat::AppOpen]->failedToShow("no picture");
    Settle();
    EXPECT_TRUE(TakeError("no picture"));
    RunFor(20);
    ZoldAdCaller::ShowIntAd();
    RunFor(10);
    ComeBackAfter(20);
    EXPECT_EQ(latestAd[AdFormat::AppOpen]->shown, 0);
    ComeBackAfter(16);
    EXPECT_EQ(latestAd[AdFormat::AppOpen]->shown, 1);
}

TEST_F(AdManagerTest, EachBannerIsMadeOnceAndASceneEventHidesItUnlessItsFlagIsSet) {
    Start();
    auto& asker = Spawn<Vrell::AdsBannerShowOnEnable>();
    auto leaving = std::make_shared<Vrell::GameEvent>();
    auto& displayer = Spawn<Vrell::SceneAdsDisplayer>([&](Vrell::SceneAdsDisplayer& ads) {
        ads.OnAdpBannerShow.event = leaving;
        ads.OnMrectBannerShow.event = leaving;
    });
    int kept = 0;
    displayer.DoOnAdp.Subscribe([&] { ++kept; });
    Banner& top = *latestBanner.at(AdFormat::Banner);
    Banner& rectangle = *latestBanner.at(AdFormat::MediumRectangle);

    leaving->Raise();
    EXPECT_FALSE(top.visible || rectangle.visible);
    asker.Owner().SetActive(false);
    asker.Owner().SetActive(true);
    EXPECT_TRUE(top.visible && rectangle.visible);
    displayer.ToShowAdp = true;
    leaving->Raise();
    EXPECT_TRUE(top.visible);
    EXPECT_FALSE(rectangle.visible);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(adRequests[AdFormat::Banner], 1);
    EXPECT_EQ(adRequests[AdFormat::MediumRectangle], 1);
}

}  // namespace
