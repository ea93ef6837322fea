/*
 * Tests a truck and trailer as a coupled pair: coupling, slopes, swerves, tight turns, reversing,
 * being moved from outside, and the loss of either half. Most tests begin with StartCoupled, drive
 * through the inherited Cruise, and sample the hitch gap, the lean or the hitch angle on the way.
 * ExpectCalm then shows that a change such as coupling or a teleport left no leftover motion.
 */
#include "engine/vehicle/PlayerVehicles.h"
#include "engine/vehicle/Trailer.h"
#include "tests/engine/vehicle/DrivingTest.h"

using namespace Engine;
using namespace TestVehicles;
using testing::IsEmpty;

namespace {

class TrailerTest : public DrivingTest {
protected:
    void StartCoupled(float slope = 0) {
        Start(slope);
        trailer = SpawnTrailer({0, 0, -10});
        // The trailer takes the truck's rotation before it is attached, so on a slope the pair
        // starts in line and without a bend at the hitch.
        trailer->GetTransform().SetRotation(car->GetTransform().Rotation());
        trailer->Attach(*car);
    }

    float HitchGap() const {
        // Both points are stored in their own vehicle's space, so they can only be compared after
        // conversion to world space.
        return glm::distance(trailer->GetTransform().PointToWorld(trailer->kingpin),
                             car->GetTransform().PointToWorld(car->hitchPoint));
    }

    /// Neither of the two stirs for a while.
    void ExpectCalm(float seconds = 2) {
        float fastest = 0;
        // With a target of 0 the throttle works out as 0 in every frame, so Cruise serves purely
        // as a timed loop that samples both bodies.
        Cruise(0, seconds, [&] {
            fastest = std::max({fastest, glm::length(car->Body().Velocity()), glm::length(trailer->Body().Velocity())});
        });
        EXPECT_LT(fastest, 0.15f);
    }

    Ref<Trailer> trailer;
};

TEST_F(TrailerTest, StandsOnItsLegsIsBackedUnderCoupledAndLeftBehindWithoutAJump) {
    Start();
    trailer = SpawnTrailer({0, 0, -12});
    car->input.selectReverse = true;
    Cruise(3, 6);
    // Creeps back the last stretch at a tenth of the throttle until the hitch is within 0.1 of the
    // kingpin.
    car->input.throttle = 0.1f;
    ASSERT_TRUE(RunUntil([&] { return HitchGap() < 0.1f; }));
    car->input = {.handbrake = 1};
    RunFor(2);
    // The uncoupled trailer must not have been pushed by the truck backing under it.
    EXPECT_LT(glm::distance(trailer->Body().Position(), Vec3{0, 0, -12}), 0.01f);

    trailer->Attach(*car);
    ExpectCalm();
    EXPECT_LT(Tilt(*car), 0.3f);
    // This fresh input releases the handbrake as well as selecting drive.
    car->input = {.selectDrive = true};
    Cruise(15, 5);
    ASSERT_TRUE(BrakeToAStop());
    RunFor(2);

    trailer->Detach();
    ExpectCalm();
    const Vec3 left = trailer->Body().Position();
    Cruise(15, 5);
    EXPECT_LT(glm::distance(trailer->Body().Position(), left), 0.01f);
    EXPECT_EQ(car->CoupledTrailer(), nullptr);
    EXPECT_THAT(contacts->Take(), IsEmpty());
}

TEST_F(TrailerTest, RigStandsStillOnASlopeAndClimbsIt) {
    StartCoupled(0.1f);
    // The first three seconds are for settling; the position is taken afterwards, so that even a
    // slow creep adds up over the next 30 seconds.
    RunFor(3);
    const Vec3 parked = Position();
    RunFor(30);
    EXPECT_LT(glm::distance(Position(), parked), 0.01f);
    EXPECT_TRUE(Reach(25, 10));
}

TEST_F(TrailerTest, FollowsThroughASwerveAndAHardStop) {
    StartCoupled();
    ASSERT_TRUE(Reach(60, 18));
    float lean = 0;
    float gap = 0;
    float bend = 0;
    const auto watch = [&] {
        lean = std::max(lean, Tilt(*trailer));
        gap = std::max(gap, HitchGap());
        bend = std::max(bend, std::abs(trailer->HitchAngle()));
    };
    // Full lock one way, the other and back again, two seconds each, then two seconds straight,
    // with the worst values kept throughout.
    for (const float steer : {1.0f, -1.0f, 1.0f, 0.0f}) {
        car->input.steer = steer;
        Cruise(60, 2, watch);
    }
    const Vec3 from = Position();
    ASSERT_TRUE(BrakeToAStop());
    // BrakeToAStop calls no watcher, so the pose at standstill is added to the worst values here.
    watch();
    EXPECT_LT(lean, 8);
    EXPECT_LT(gap, 0.05f);
    EXPECT_LT(bend, 25);
    EXPECT_LT(glm::distance(Position(), from), 30);
}

TEST_F(TrailerTest, FoldsPastARightAngleWithoutTipping) {
    StartCoupled();
    car->input.steer = 1;
    Cruise(8, 25, [&] { ASSERT_LT(Tilt(*trailer), 4); });
    // The accepted range is 92 to 104 degrees, all of it past a right angle.
    EXPECT_NEAR(trailer->HitchAngle(), 98, 6);
}

TEST_F(TrailerTest, CanBeReversedOntoALine) {
    StartCoupled();
    constexpr float kLine = 3;
    constexpr float kLength = 8.5f;
    const auto offset = [&] { return trailer->GetTransform().PointToWorld(trailer->PivotPoint()).x - kLine; };
    car->input.selectReverse = true;
    Cruise(5, 45, [&] {
        // Steers the trailer's path towards x = 3 by its heading and its distance from the line.
        // At the start the yaw is 0 and the offset about -3, which gives a curvature of -0.12;
        // atan(8.5 * 0.12) is about 0.8, so the wanted bend is cut to 0.7 radians.
        const float curvature = -0.4f * glm::radians(Yaw(*trailer)) + 0.04f * offset();
        const float wanted = std::clamp(-std::atan(kLength * curvature), -0.7f, 0.7f);
        const float bend = glm::radians(trailer->HitchAngle());
        // The first term is the wheel angle that keeps the present bend steady, and the second
        // turns the wheel by three times the error in the bend. Once the bend is as wanted, only
        // the first remains.
        const float angle = std::atan(car->Wheelbase() / kLength * std::sin(bend)) + 3 * (bend - wanted);
        car->input.steer = glm::degrees(angle) / car->SteerLock();
    });
    // Makes sure the truck really backed up a long way; 45 seconds at 5 km/h is about 62 metres.
    EXPECT_LT(Position().z, -40);
    EXPECT_NEAR(offset(), 0, 0.1f);
    EXPECT_NEAR(Yaw(*trailer), 0, 1);
}

TEST_F(TrailerTest, GoesWhereverItsTractorIsPut) {
    StartCoupled();
    car->input.steer = 1;
    Cruise(10, 5);
    car->input.steer = 0;
    car->Body().isKinematic = true;
    Transform& truck = car->GetTransform();
    const Vec3 from = truck.Position();
    const Quat facing = truck.Rotation();
    for (int frame = 1; frame <= 50; ++frame) {
        const float share = static_cast<float>(frame) / 50;
        // The share runs from 0.02 to 1, so the last frame lands exactly on the goal. The truck is
        // kinematic meanwhile, and the trailer has to keep up with a body moved by its transform
        // rather than by forces.
        truck.SetPositionAndRotation(Lerp(from, Vec3{-40, 0, 30}, share), Slerp(facing, Euler(0, -90, 0), share));
        Frames();
        ASSERT_LT(HitchGap(), 0.01f);
    }
    car->Body().isKinematic = false;
    ExpectCalm();
    EXPECT_NEAR(Yaw(*trailer), -90, 1);

    // This time the truck jumps in a single step while it is dynamic, and the trailer has to
    // arrive with it, already turned to 45 degrees.
    truck.SetPositionAndRotation({200, 0, 0}, Euler(0, 45, 0));
    ExpectCalm();
    EXPECT_NEAR(Yaw(*trailer), 45, 1);
    EXPECT_LT(glm::distance(Position(), Vec3{200, 0, 0}), 0.05f);
}

TEST_F(TrailerTest, EitherOutlivesTheOther) {
    StartCoupled();
    RunFor(1);
    trailer->Owner().Destroy();
    // The truck has to pull away freely once its trailer is gone, with no pull left from the
    // destroyed coupling.
    EXPECT_TRUE(Reach(20, 4));
    ASSERT_TRUE(BrakeToAStop());

    trailer = SpawnTrailer({});
    trailer->Attach(*car);
    RunFor(1);
    car->Owner().Destroy();
    RunFor(3);
    EXPECT_EQ(trailer->Tractor(), nullptr);
    EXPECT_LT(Tilt(*trailer), 0.5f);
}

}  // namespace
