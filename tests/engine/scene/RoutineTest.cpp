/*
 * Checks how coroutines started on a component wait, nest, stop and fail. Actor's routines append
 * to a trace as they reach each point; a test starts them, advances the engine by frames or
 * seconds, then compares the trace, so a missing entry tells as much as a present one.
 */
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class Actor : public Component {
public:
    std::vector<std::string> trace;
    int calls = 0;

    void Count() { ++calls; }

    // Both parameters are taken by value, so they live in the coroutine's own frame and stay valid
    // after the caller's temporaries are gone.
    Routine NoteAfter(Wait wait, std::string note) {
        co_await wait;
        trace.push_back(note);
    }
    Routine NoteAround(Routine inner) {
        trace.emplace_back("before");
        co_await inner;
        trace.emplace_back("after");
    }
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("broken axle");
    }
    Routine SwitchOffThenWait() {
        Owner().SetActive(false);
        trace.emplace_back("ran on");
        co_await NextFrame();
        trace.emplace_back("resumed");
    }
};

class Starter : public Actor {
    void OnFrame() override {
        // The counter lets only the first frame hook start the routine, so the wait begins in the
        // middle of a frame.
        if (calls++ == 0) StartRoutine(NoteAfter(NextFrame(), "next"));
    }
};

using RoutineTest = EngineTest;

TEST_F(RoutineTest, GameTimeWaitsStandStillInAPauseAndRealTimeOnesDoNot) {
    auto& actor = Spawn<Actor>();
    actor.StartRoutine(actor.NoteAfter(Seconds(1), "game"));
    actor.StartRoutine(actor.NoteAfter(RealSeconds(1), "real"));
    actor.StartRoutine(actor.NoteAfter(NextPhysicsStep(), "physics"));
    Time::SetScale(0);
    RunFor(0.98f);
    EXPECT_THAT(actor.trace, ElementsAre());
    // One more frame brings real time to the full second; the other two still wait because the
    // scale is 0.
    Frames();
    EXPECT_THAT(actor.trace, ElementsAre("real"));
    Time::SetScale(2);
    // At scale 2, half a real second is one game second.
    RunFor(0.5f);
    EXPECT_THAT(actor.trace, ElementsAre("real", "physics", "game"));
}

TEST_F(RoutineTest, AWaitForTheNextFrameOutlastsTheFrameThatBeganIt) {
    auto& starter = Spawn<Starter>();
    Frames();
    EXPECT_THAT(starter.trace, ElementsAre());
    Frames();
    EXPECT_THAT(starter.trace, ElementsAre("next"));
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsToItsEndFirst) {
    auto& actor = Spawn<Actor>();
    const auto handle =
        actor.StartRoutine(actor.NoteAround(actor.NoteAfter(Until([&] { return actor.calls > 0; }), "inner")));
    Frames(3);
    EXPECT_TRUE(handle.IsRunning());
    actor.Count();
    Frames();
    EXPECT_THAT(actor.trace, ElementsAre("before", "inner", "after"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, TheCallerGoesOnWhenTheAwaitedRoutinesObjectIsDestroyed) {
    auto& stack = Spawn<Actor>();
    auto& view = Spawn<Actor>();
    // The five seconds never pass, so only the end of view's routines can let stack go on to its
    // "after".
    stack.StartRoutine(stack.NoteAround(view.NoteAround(view.NoteAfter(Seconds(5), "inner"))));
    view.Owner().Destroy();
    Frames(2);
    EXPECT_THAT(stack.trace, ElementsAre("before", "after"));
}

TEST_F(RoutineTest, DeactivatingStopsRoutinesForGoodButNotDelayedCalls) {
    auto& actor = Spawn<Actor>();
    actor.CallLater("Count", &Actor::Count, 0.1f);
    actor.StartRoutine(actor.NoteAfter(Seconds(0.1f), "waited"));
    // Started last, so the other two are already pending when the object is switched off.
    actor.StartRoutine(actor.SwitchOffThenWait());
    RunFor(0.2f);
    actor.Owner().SetActive(true);
    RunFor(0.2f);
    EXPECT_THAT(actor.trace, ElementsAre("ran on"));
    EXPECT_EQ(actor.calls, 1);
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeChainAndIsLogged) {
    auto& actor = Spawn<Actor>();
    actor.StartRoutine(actor.NoteAround(actor.Fail()));
    Frames(2);
    EXPECT_THAT(actor.trace, ElementsAre("before"));
    EXPECT_TRUE(TakeError("a routine of Actor: broken axle"));
}

TEST_F(RoutineTest, RepeatingCallsKeepTheirBeatUntilCancelledByName) {
    auto& actor = Spawn<Actor>();
    actor.CallRepeating("Blink", &Actor::Count, 1, 0.5f);
    actor.CallLater("Other", &Actor::Count, 4);
    // With a first delay of 1 and an interval of 0.5, calls fall at 1, 1.5, 2, 2.5 and 3 seconds,
    // which makes five.
    RunFor(3);
    EXPECT_EQ(actor.calls, 5);
    actor.CancelCalls("Blink");
    EXPECT_TRUE(actor.HasPendingCall("Other"));
    RunFor(3);
    EXPECT_EQ(actor.calls, 6);
}

}  // namespace
