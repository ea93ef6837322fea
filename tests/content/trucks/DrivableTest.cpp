/*
 * Puts each truck of the catalogue through the same drives, with key presses as its only controls,
 * and checks how it stands, speeds up, brakes, swerves, jumps and creeps. A test lays its ground
 * first, then hands a drive to WithEveryTruck, which keeps the truck under test in the fixture's
 * car and calls the drive once for each catalogue entry. The drives read speed, position and tilt
 * back from that truck. An ASSERT that fails inside a drive leaves only that drive, so the truck
 * is still destroyed and the next one still gets its turn.
 */
#include "content/scenes/Install.h"
#include "engine/platform/Input.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "engine/vehicle/controls/PlayerDriver.h"
#include "game/catalogue/VehicleDatabase.h"
#include "game/events/GameEventSystem.h"
#include "game/profile/SaveManager.h"
#include "tests/engine/vehicle/DrivingTest.h"

using namespace Engine;
using namespace Vrell;
using namespace TestVehicles;

namespace {

/// The trucks of the catalogue, driven by the keyboard on open ground.
class DrivableTest : public DrivingTest {
protected:
    DrivableTest() {
        Content::Install();
        Spawn<PlayerDriver>();
    }

    /// Gives each truck in turn a drive from the origin, at that stage of every upgrade.
    void WithEveryTruck(int stage, const std::function<void()>& drive, const Quat& facing = {}) {
        const auto& trucks = VehicleDatabase::Instance()->allVehicles;
        for (int id = 0; id < std::ssize(trucks); ++id) {
            SCOPED_TRACE(trucks[id]->vehicleName);
            VehicleSaveData& saved = SaveManager::GetVehicleData(id);
            // `saved` is a reference, so the stages are in the save data before the truck is
            // spawned.
            saved.powerStage = saved.handlingStage = saved.brakesStage = stage;
            car = PlayerVehicles::Spawn(trucks[id]->careerTemplate, {}, facing);
            // A second to settle on the ground before the drive begins.
            RunFor(1);
            drive();
            // Nothing runs between this and the next Spawn at the same origin, so the old truck
            // has to be gone at once.
            car->Owner().DestroyNow();
        }
    }

    // Releases the key whether or not the condition was met in time, so a failed wait leaves no
    // key held for the next truck.
    [[nodiscard]] bool HoldUntil(Key key, const std::function<bool()>& condition, float limitSeconds) {
        Input::FeedKey(key, true);
        const bool reached = RunUntil(condition, limitSeconds);
        Input::FeedKey(key, false);
        return reached;
    }
};

TEST_F(DrivableTest, EveryTruckStandsStillOnASlope) {
    AddGround(0.1f);
    const auto stand = [&] {
        RunFor(1);
        const Vec3 parked = Position();
        RunFor(30);
        EXPECT_LT(glm::distance(Position(), parked), 0.01f);
    };
    // The facing rises 0.1 for each 1 forward, about 5.7 degrees, so that the truck starts in line
    // with the slope.
    WithEveryTruck(0, stand, LookRotation({0, 0.1f, 1}));
}

TEST_F(DrivableTest, EveryStockTruckReachesEightyAndStopsFromFiftyWithinTwentyMetres) {
    AddGround();
    WithEveryTruck(0, [&] {
        ASSERT_TRUE(HoldUntil(
            Key::Up, [&] { return car->Speed() >= 80; }, 20));
        ASSERT_TRUE(HoldUntil(
            Key::Down, [&] { return car->Speed() < 45; }, 5));
        // Down to 45 and back up to 50, so that the measured stop begins just at 50 and with the
        // brake key released.
        ASSERT_TRUE(HoldUntil(
            Key::Up, [&] { return car->Speed() >= 50; }, 5));
        const Vec3 from = Position();
        ASSERT_TRUE(HoldUntil(
            Key::Down, [&] { return car->ForwardSpeed() < 0.2f; }, 5));
        EXPECT_LT(glm::distance(Position(), from), 20);
    });
}

TEST_F(DrivableTest, EveryTunedTruckLeansButStaysUprightInAFullLockSwerve) {
    AddGround();
    WithEveryTruck(3, [&] {
        ASSERT_TRUE(HoldUntil(
            Key::Up, [&] { return car->Speed() >= 60; }, 15));
        float lean = 0;
        for (const Key key : {Key::Right, Key::Left, Key::Right}) {
            Input::FeedKey(key, true);
            for (int frame = 0; frame < 100; ++frame) {
                // Switching the throttle around 60 keeps the speed up through the swerve without
                // letting it run away.
                Input::FeedKey(Key::Up, car->Speed() < 60);
                Frames();
                lean = std::max(lean, Tilt(*car));
            }
            // Read before the key is released, to prove that the turn did reach full lock.
            EXPECT_NEAR(std::abs(car->SteerInput()), 1, 0.01f);
            Input::FeedKey(key, false);
        }
        Input::FeedKey(Key::Up, false);
        // Accepts 1 to 8 degrees: a truck that stays flat fails as surely as one that nearly tips.
        EXPECT_NEAR(lean, 4.5f, 3.5f);
    });
}

TEST_F(DrivableTest, EveryTruckMountsAKerbAndLandsAJumpWithoutAHit) {
    AddGround();
    // Turned by 20 degrees, so the left and right wheels do not meet the kerb together.
    AddBlock({0, 0, 12}, {60, 0.36f, 8}, Euler(0, 20, 0));
    // A negative pitch lifts the far edge, which makes a ramp for trucks coming along z.
    AddBlock({0, 0.8f, 150}, {40, 0.5f, 12}, Euler(-12, 0, 0));
    // Counts on across the trucks, so one hit also fails the check for those that follow.
    int hits = 0;
    UI::GameEventSystem::OnVehicleHit.Subscribe([&] { ++hits; });
    WithEveryTruck(0, [&] {
        float highest = 0;
        // Polled while the key is held, so it also records the highest point on the way.
        const auto hasLanded = [&] {
            highest = std::max(highest, Position().y);
            return Position().z > 230;
        };
        ASSERT_TRUE(HoldUntil(Key::Up, hasLanded, 25));
        EXPECT_GT(highest, 2.2f);
        EXPECT_LT(Tilt(*car), 2);
        EXPECT_NEAR(Yaw(*car), 0, 8);
        EXPECT_EQ(hits, 0);
    });
}

TEST_F(DrivableTest, ATapOfTheKeyMovesEveryTruckAStepAtWalkingPace) {
    AddGround();
    WithEveryTruck(3, [&] {
        Input::FeedKey(Key::Up, true);
        RunFor(0.3f);
        Input::FeedKey(Key::Up, false);
        EXPECT_LT(car->Speed(), 5);
        RunFor(4);
        EXPECT_LT(car->Speed(), 0.05f);
        // Accepts 0.05 to 0.95: the truck must move, but by less than a metre.
        EXPECT_NEAR(Position().z, 0.5f, 0.45f);
    });
}

}  // namespace
