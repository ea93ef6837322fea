/*
 * Runs tweens and sequences over known times and compares the values with ones worked out by hand.
 * A Dial holds the number to be turned and can wait for a tween in a routine. Tweens belong to a
 * target and end with it, and they follow game time unless told otherwise. A sequence puts tweens,
 * pauses and callbacks on one timeline that can be looped, rewound or run backwards.
 */
#include "engine/motion/Tween.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

class Dial : public Component {
public:
    float value = 0;
    bool waited = false;

    // Takes the tween by value, because the routine outlives the call and needs a copy of its own.
    Routine Await(Tween tween) {
        co_await tween.WaitForCompletion();
        waited = true;
    }
};

class TweenTest : public EngineTest {
protected:
    // Linear, so that values on the way can be worked out directly.
    Tween Turn(float to, float seconds) { return Tween::Field(dial, dial.value, to, seconds).SetEase(Ease::Linear); }

    Dial& dial = Spawn<Dial>();
};

TEST_F(TweenTest, StartsFromTheValueFoundAfterItsDelayAndEasesOut) {
    int completions = 0;
    const Tween tween = Tween::Field(dial, dial.value, 5, 1).SetDelay(0.5f).OnComplete([&] { ++completions; });
    RunFor(0.4f);
    // Changed during the delay, so the tween runs from 1 to 5. Halfway through, easing out has
    // covered three quarters: 1 + 4 * 0.75 = 4.
    dial.value = 1;
    RunFor(0.6f);
    EXPECT_NEAR(dial.value, 4, 1e-3);
    RunFor(0.5f);
    EXPECT_EQ(dial.value, 5);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTheGameIsPaused) {
    Time::SetScale(0);
    // From sets the value straight away, even though the paused tween never moves it on.
    Turn(1, 0.1f).From(0.5);
    Tween::Move(dial.GetTransform(), kUp, 0.1f).Unscaled();
    RunFor(0.2f);
    EXPECT_EQ(dial.value, 0.5f);
    EXPECT_EQ(dial.GetTransform().Position(), kUp);
}

TEST_F(TweenTest, YoyoSwingsUntilKilledByItsTag) {
    const Tween tween = Turn(1, 1).SetLoops(Tween::kForever, Loop::Yoyo).SetTarget(dial.Owner());
    dial.StartRoutine(dial.Await(tween));
    RunFor(5.2f);
    // Five passes end at 1, and 0.2 seconds of the sixth lead back to 0.8.
    EXPECT_NEAR(dial.value, 0.8f, 1e-3);
    EXPECT_FALSE(dial.waited);
    Tween::KillAll(dial.Owner());
    Frames(2);
    EXPECT_NEAR(dial.value, 0.8f, 1e-3);
    // Being killed also ends the wait; otherwise the routine would hang for good on an endless
    // tween.
    EXPECT_TRUE(dial.waited);
}

TEST_F(TweenTest, EndsWithItsTargetOrItsFirstException) {
    bool completed = false;
    Turn(1, 0.1f).OnComplete([&] { completed = true; });
    // Has a target of its own, so it ends by its exception and not with the dial. One log entry
    // shows that it was not tried again.
    Tween::Between(SceneObject::Create("Other"), 0.0f, 1, 1, [](float) { throw std::runtime_error("jammed"); });
    dial.Owner().Destroy();
    RunFor(0.2f);
    EXPECT_FALSE(completed);
    EXPECT_EQ(Logged("jammed"), 1);
    EXPECT_TRUE(TakeError("jammed"));
}

TEST_F(TweenTest, KeptSequenceRewindsReplaysAndRunsBackwards) {
    // Kept, so that it can still be replayed after it has finished.
    const Tween sequence = Tween::Sequence(dial).Keep().Append(Turn(2, 1)).AppendInterval(1).Append(Turn(6, 1));
    // Joins the last tween appended, from second 2 to 2.5, and so does not lengthen the sequence.
    sequence.Join(Tween::Scale(dial.GetTransform(), Vec3(2), 0.5f));
    EXPECT_EQ(sequence.Duration(), 3);
    RunFor(2.5f);
    // Half of the way from 2, where the first turn ended, to 6.
    EXPECT_NEAR(dial.value, 4, 1e-3);
    EXPECT_NEAR(dial.GetTransform().LocalScale().x, 2, 1e-3);

    sequence.Rewind();
    Frames();
    EXPECT_EQ(dial.value, 0);
    EXPECT_EQ(dial.GetTransform().LocalScale(), Vec3(1));

    sequence.Restart();
    RunFor(4);
    EXPECT_EQ(dial.value, 6);
    sequence.PlayBackwards();
    RunFor(2.5f);
    // Going back 2.5 seconds from the end leaves 0.5, the middle of the first turn from 0 to 2.
    EXPECT_NEAR(dial.value, 1, 1e-3);
    RunFor(1);
    EXPECT_EQ(dial.value, 0);
    EXPECT_FALSE(sequence.IsPlaying());
}

TEST_F(TweenTest, LoopingSequenceCallsBackInOrderEvenInLongFrames) {
    std::string calls;
    Tween::Sequence(dial)
        .AppendCallback([&] { calls += 'a'; })
        .Append(Turn(1, 0.05f).OnComplete([&] { calls += 'c'; }))
        .InsertCallback(0.01f, [&] { calls += 'b'; })
        .SetLoops(2)
        .OnComplete([&] { calls += '!'; });
    RunFor(0.2f);
    // Callbacks follow their times on the timeline, not the order they were added in: b at 0.01
    // comes before c at 0.05. The sequence's own completion comes once, after both loops.
    EXPECT_EQ(calls, "abcabc!");
}

TEST_F(TweenTest, SequenceMayRestartItselfFromItsLastCallback) {
    int runs = 0;
    const Tween sequence = Tween::Sequence(dial).Append(Turn(1, 0.1f));
    // Added in a separate statement because the callback needs the finished sequence to restart
    // it.
    sequence.AppendCallback([&] {
        if (++runs < 3) sequence.Restart();
    });
    RunFor(1);
    EXPECT_EQ(runs, 3);
    EXPECT_EQ(dial.value, 1);
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthAndEndsAtRest) {
    Vec2 point{10, 20};
    float farthest = 0;
    const auto set = [&](Vec2 value) {
        point = value;
        farthest = std::max(farthest, glm::distance(value, Vec2(10, 20)));
    };
    Tween::ShakeValue(dial, [&] { return point; }, set, 0.5f, {.strength = {30, 0, 0}});
    RunFor(0.6f);
    // The lower bound proves that it shook at all; the upper one is its strength.
    EXPECT_THAT(farthest, testing::AllOf(testing::Gt(10), testing::Le(30)));
    EXPECT_EQ(point, Vec2(10, 20));
}

}  // namespace
