/*
 * Plays lists of feedback steps and checks their delays, their failures and how they are stopped.
 * Steps without a delay run at once, and the others wait inside the player while time is run on.
 */
#include "engine/audio/SoundFeedback.h"
#include "engine/motion/FeedbackPlayer.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

using FeedbackPlayerTest = EngineTest;

TEST_F(FeedbackPlayerTest, PlaysActiveStepsAfterTheirDelaysEvenWhenOneFails) {
    std::string played;
    auto& player = Spawn<FeedbackPlayer>();
    // Stretches the delay of 0.5 to a full second, so "late" is missing at 0.9 and there at 1.1.
    player.timeMultiplier = 2;
    // Comes first, so the later steps show that one failure does not hold them back.
    player.AddAction([] { throw std::runtime_error("no sparks"); });
    player.AddAction([&] { played += "late "; }).delay = 0.5f;
    player.AddAction([&] { played += "off "; }).active = false;
    player.AddAction([&] { played += "now "; });
    player.PlayFeedbacks();
    RunFor(0.9f);
    EXPECT_EQ(played, "now ");
    RunFor(0.2f);
    EXPECT_EQ(played, "now late ");
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_TRUE(TakeError("no sparks"));
}

TEST_F(FeedbackPlayerTest, StoppingEndsLoopsAndDropsWhatIsWaiting) {
    auto& player = Spawn<FeedbackPlayer>();
    auto& tick = player.Add<SoundFeedback>();
    tick.clip = std::make_shared<AudioClip>("Tick", 0.1f, nullptr);
    tick.loop = true;
    player.AddAction([] { FAIL(); }).delay = 1;
    player.PlayFeedbacks();
    // Played twice, so that stopping has to end both rounds.
    player.PlayFeedbacks();
    RunFor(0.5f);
    EXPECT_TRUE(player.Require<AudioSource>().IsPlaying());
    player.StopFeedbacks();
    // Runs past the moment when the waiting step was due; it would fail the test if it were still
    // queued.
    RunFor(1);
    EXPECT_FALSE(player.Require<AudioSource>().IsPlaying());
    EXPECT_FALSE(player.IsPlaying());
}

}  // namespace
