/*
 * Drives an animator through three states, by parameters, a trigger and direct calls, and
 * evaluates curves. Each state's pose writes to `lift`, so that one number tells both the state
 * and how far it has run.
 */
#include "engine/motion/Animator.h"
#include "engine/motion/Curve.h"
#include "engine/scene/Time.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

class AnimatorTest : public EngineTest {
protected:
    // Declared before the animator, whose poses write to it; the other way round, -1 would
    // overwrite what they wrote.
    float lift = -1;
    Animator& animator = Spawn<Animator>([this](Animator& made) {
        made.AddState({.name = "Down", .pose = [this](float) { lift = 0; }});
        // `t` is the fraction of the state that has passed, so one second of the two gives 0.5.
        made.AddState({.name = "Raise", .seconds = 2, .pose = [this](float t) { lift = t; }, .next = "Bob"});
        made.AddState({.name = "Bob", .loop = true, .pose = [this](float t) { lift = 1 + t; }});
        made.When("Up", 1, "Raise");
        made.When("Up", 0, "Down");
        made.WhenTriggered("Again", "Raise");
        made.defaultState = "Down";
    });
};

TEST_F(AnimatorTest, ParametersLeadThroughTheStates) {
    EXPECT_EQ(lift, 0);
    animator.SetBool("Up", true);
    RunFor(1);
    EXPECT_NEAR(lift, 0.5f, 0.02);
    RunFor(2.5f);
    animator.SetBool("Up", true);
    // After 3.5 seconds in all, Raise took 2 and Bob is halfway through its second round: 1 + 0.5.
    EXPECT_NEAR(lift, 1.5f, 0.03) << "a value that it already has restarts nothing";
    animator.SetTrigger("Again");
    EXPECT_EQ(animator.CurrentState(), "Raise");
    animator.SetBool("Up", false);
    // A state that does not exist is logged and leaves the current one in place.
    animator.Play("Sideways");
    EXPECT_EQ(animator.CurrentState(), "Down");
    EXPECT_EQ(Logged("Sideways"), 1);
}

TEST_F(AnimatorTest, StaysWhereItIsScrubbedAndRunsThroughAPauseOnlyWhenUnscaled) {
    animator.speed = 0;
    animator.Play("Raise", 0.25f);
    RunFor(1);
    animator.speed = 1;
    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(lift, 0.25f);
    animator.unscaledTime = true;
    RunFor(1);
    // One unscaled second is half of Raise, added to the 0.25 where it was held.
    EXPECT_NEAR(lift, 0.75f, 1e-3);
}

TEST(CurveTest, FollowsItsSlopesAndIsLevelOutside) {
    // The default curve eases at both ends: 3 * 0.25² - 2 * 0.25³ = 0.15625.
    EXPECT_FLOAT_EQ(Curve().Evaluate(0.25f), 0.15625f);
    // Each key is a time, a value and a slope; before the first and after the last key the value
    // stays level.
    const Curve straight{{{1, 2, 2}, {3, 6, 2}}};
    for (const auto& [time, value] : {std::pair{0.0f, 2.0f}, {1.5f, 3}, {9, 6}}) {
        EXPECT_FLOAT_EQ(straight.Evaluate(time), value);
    }
}

}  // namespace
