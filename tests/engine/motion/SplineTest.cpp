/*
 * Checks that positions on a spline are measured by distance, and that a follower and a projector
 * on one object agree. The follower moves the object along the spline, and the projector turns its
 * position back into a fraction.
 */
#include "engine/motion/Spline.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace {

using SplineTest = EngineTest;

TEST_F(SplineTest, EqualFractionsAreEqualDistancesHoweverThePointsAreSpaced) {
    // Gaps of 2, 0 and 98, with a repeated point: the fraction 0.01 must still lie at z = 1.
    const SplinePath path({{0, 0, 0}, {0, 0, 2}, {0, 0, 2}, {0, 0, 100}});
    EXPECT_NEAR(path.Length(), 100, 1e-3);
    for (const double fraction : {0.0, 0.01, 0.3, 1.0}) {
        EXPECT_NEAR(path.Evaluate(fraction).position.z, 100 * fraction, 1e-3);
        EXPECT_NEAR(path.Project({5, 1, 100 * fraction}), fraction, 1e-5);
    }
    EXPECT_EQ(SplinePath({kUp}).Evaluate(0.5).position, kUp);
    EXPECT_EQ(SplinePath().Project(kUp), 0);
}

TEST_F(SplineTest, FollowerLapsACircleInItsLaneAndStopsAtTheEndOfAClipRange) {
    std::vector<Vec3> circle;
    for (int i = 0; i < 12; ++i) circle.push_back(Euler(0, 30.0f * i, 0) * kForward * 20.0f);
    auto& spline = Spawn<Spline>();
    spline.path = SplinePath(circle, true);
    const Vec3 centre{100, 0, 0};
    spline.GetTransform().SetPositionAndRotation(centre, Euler(0, 40, 0));
    EXPECT_NEAR(spline.Length(), 40 * kPi, 0.2);

    auto& follower = Spawn<SplineFollower>();
    auto& projector = follower.Owner().AddComponent<SplineProjector>();
    follower.spline = projector.spline = spline;
    // One lap a second, so 1.3 seconds end at 0.3 of the second lap.
    follower.followSpeed = spline.Length();
    follower.motion.offset = {2, 0};
    RunFor(1.3f);
    EXPECT_NEAR(projector.Percent(), 0.3, 1e-3);
    // The circle runs clockwise seen from above, so 2 to the right is inwards: 20 - 2 = 18.
    EXPECT_NEAR(glm::distance(follower.GetTransform().Position(), centre), 18, 0.05);

    follower.SetClipRange(0, 0.5);
    // The end of the range is only 0.2 seconds away; the rest of the second shows that the
    // follower waits there.
    RunFor(1);
    EXPECT_NEAR(projector.Percent(), 0.5, 1e-3);
}

}  // namespace
