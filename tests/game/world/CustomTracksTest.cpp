/*
 * Drives a timeline by hand to check how its tracks change scene objects and when the old state
 * comes back. `TrackFor` adds a track to the fixture's player and binds it to a target, clips are
 * chained onto that, and `ShowAt` samples one moment. The last test plays through real frames
 * instead, because it is about playing and holding.
 */
#include "content/theme/Sprites.h"
#include "engine/motion/TimelineTracks.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "game/world/timeline/CustomTracks.h"
#include "game/world/timeline/TimelineStateActivator.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using namespace Vrell::LevelArchitecture;
using namespace Vrell::Timeline;

namespace {

class CustomTracksTest : public EngineTest {
protected:
    template <class Track>
    Track& TrackFor(Object& target) {
        auto& track = player.GetTimeline()->AddTrack<Track>("Track");
        player.SetBinding(track, &target);
        return track;
    }
    // Evaluates without playing, so a test can pick its own moments; one frame then runs before
    // anything is checked.
    void ShowAt(float seconds) {
        player.time = seconds;
        player.Evaluate();
        Frames();
    }

    TimelinePlayer& player = Spawn<TimelinePlayer>([](TimelinePlayer& made) {
        made.playOnAwake = false;
        made.SetTimeline(std::make_shared<Timeline>());
    });
};

TEST_F(CustomTracksTest, ASplineRangeBlendsWithItsDefaultAndBetweenClipsAndIsPutBack) {
    auto& user = Spawn<SplineUser>();
    TrackFor<SplineClipRangeTrack>(user.Owner().AddComponent<SplineClipRangeAnimator>())
        .AddClip({.start = 1, .duration = 5, .easeIn = 2}, {0, 0.2f})
        .AddClip({4, 4}, {0, 0.6f});
    // At 2 s the first clip is halfway through its ease-in of 2 s, so 1 and 0.2 mix to 0.6. At 5 s
    // the overlap from 4 to 6 is half over, so 0.2 and 0.6 mix to 0.4. At 8 s, the very end of the
    // second clip, its 0.6 still holds.
    for (const auto& [seconds, end] : {std::pair{0.5f, 1.0}, {2.0f, 0.6}, {3.5f, 0.2}, {5.0f, 0.4}, {8.0f, 0.6}}) {
        ShowAt(seconds);
        EXPECT_NEAR(user.ClipTo(), end, 1e-4) << "at " << seconds;
    }
    player.Stop();
    Frames();
    EXPECT_EQ(user.ClipTo(), 1);
}

TEST_F(CustomTracksTest, OutsideTheirClipsAComponentIsAsBeforeAndAnImageKeepsItsSprite) {
    auto& lamp = Spawn<MeshRenderer>();
    auto& image = Spawn<Image>();
    auto& prop = SceneObject::Create("Prop");
    const auto sprite = Vrell::Content::Sprites::Disc();
    TrackFor<ComponentEnableTrack>(lamp).AddClip({1, 1}, {false}).AddClip({3, 1}, {false});
    TrackFor<Vrell::SpriteSwitcherTrack>(image).AddClip({1, 1}, {sprite});
    TrackFor<ActivationTrack>(prop).AddClip({1, 1});
    for (const float seconds : {0.5f, 1.5f, 2.5f}) {
        ShowAt(seconds);
        EXPECT_EQ(lamp.IsEnabled(), seconds != 1.5f);
        EXPECT_EQ(prop.IsActiveSelf(), seconds == 1.5f);
        EXPECT_EQ(image.GetSprite() == sprite, seconds > 1);
    }
    // The lamp's second clip runs from 3 to 4 and its end still counts as inside. Destroying the
    // player at that point must enable the lamp again.
    ShowAt(4);
    EXPECT_FALSE(lamp.IsEnabled());
    player.Owner().DestroyNow();
    EXPECT_TRUE(lamp.IsEnabled());
}

TEST_F(CustomTracksTest, TheActivatorShowsItsTargetWhileTheTimelinePlaysOrHolds) {
    auto& smoke = player.Owner().AddChild("Smoke");
    TrackFor<ActivationTrack>(SceneObject::Create("Prop")).AddClip({0, 1});
    player.Owner().AddComponent<TimelineStateActivator>([&](auto& activator) { activator.targetObject = smoke; });
    EXPECT_FALSE(smoke.IsActiveSelf());
    // The clip lasts 1 s, so 0.5 s is inside it and 1.5 s is past its end, where only a holding
    // player keeps the smoke shown.
    for (const bool hold : {false, true}) {
        player.holdAtEnd = hold;
        player.Play();
        RunFor(0.5f);
        EXPECT_TRUE(smoke.IsActiveSelf());
        RunFor(1);
        EXPECT_EQ(smoke.IsActiveSelf(), hold);
    }
}

}  // namespace
