/*
 * Checks where the player camera places the picture around a truck: steadiness, walls, trailers,
 * looking round, and changes of configuration or target. Each test steers the scene through the
 * truck's input or the camera's fields, lets time pass, and then reads the output camera's
 * position either in the truck's own space or in pixels.
 */
#include "engine/cameras/CameraBrain.h"
#include "engine/render/Camera.h"
#include "engine/vehicle/PlayerCamera.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "tests/support/TestVehicles.h"
#include "tests/support/UiTest.h"

using namespace Engine;
using namespace TestVehicles;

namespace {

class PlayerCameraTest : public UiTest {
protected:
    PlayerCameraTest() {
        AddGround();
        output.Owner().AddComponent<CameraBrain>();
        // The members below are built before this body runs, so camera and truck already exist;
        // half a second lets both settle before a test starts.
        RunFor(0.5f);
    }

    /// Where the camera is, as the truck sees it.
    Vec3 Eye() const { return truck.GetTransform().PointToLocal(output.GetTransform().Position()); }
    bool Sees(const Vec3& point) const {
        const Vec3 pixel = output.WorldToScreen(point);
        // A point behind the camera can still project to pixels inside the 1920 by 1080 picture,
        // so the depth has to be positive too.
        return pixel.z > 0 && pixel.x > 0 && pixel.x < 1920 && pixel.y > 0 && pixel.y < 1080;
    }

    Camera& output = Spawn<Camera>();
    PlayerCamera& camera = Spawn<PlayerCamera>();
    CarController& truck = SpawnTruck();
};

TEST_F(PlayerCameraTest, TheTruckHoldsStillInThePictureAtAnUnevenFrameRate) {
    truck.input.throttle = 1;
    RunFor(12);
    ASSERT_GT(truck.Speed(), 60);
    float worst = 0;
    Vec2 last = output.WorldToScreen(truck.GetTransform().Position());
    for (int frame = 0; frame < 120; ++frame) {
        // Frames of 27, 11 and 11 ms take turns, so a camera that lags by a frame-dependent amount
        // would make the truck jitter on the screen.
        Game().Step(frame % 3 == 0 ? 0.027f : 0.011f);
        const Vec2 now = output.WorldToScreen(truck.GetTransform().Position());
        // The exchange hands back the previous pixel while storing the new one, so worst is the
        // largest jump between two neighbouring frames.
        worst = std::max(worst, glm::distance(now, std::exchange(last, now)));
    }
    EXPECT_LT(worst, 1) << "pixels";
}

TEST_F(PlayerCameraTest, StaysInFrontOfAWallUnlessToldNotTo) {
    ASSERT_LT(Eye().z, -9);
    // The wall is 1 deep around z = -7, which puts its near face at -6.5, between the truck and
    // the camera's usual place beyond -9.
    AddBlock({0, 10, -7}, {30, 20, 1});
    Frames(2);
    EXPECT_GT(Eye().z, -6.5f);
    camera.avoidWalls = false;
    RunFor(3);
    EXPECT_LT(Eye().z, -9);
}

TEST_F(PlayerCameraTest, PullsBackForATrailerAndShowsTheGroundBehindItInReverse) {
    Trailer& trailer = SpawnTrailer({0, 0, -7});
    trailer.Owner().AddComponent<VehicleOutline>().tailLength = 5.5f;
    trailer.Attach(truck);
    RunFor(3);
    // The truck faces +z, so behind the trailer means a smaller z; the tail lies 5.5 back, as the
    // outline says.
    const Vec3 tail = trailer.GetTransform().PointToWorld({0, 0, -5.5f});
    EXPECT_LT(output.GetTransform().Position().z, tail.z - 6);
    EXPECT_FALSE(Sees(tail - kForward * 5.0f));

    truck.input.selectReverse = true;
    RunFor(2);
    EXPECT_TRUE(Sees(tail - kForward * 5.0f));
    EXPECT_TRUE(Sees(truck.GetTransform().Position() + kUp * 3.0f));
}

TEST_F(PlayerCameraTest, ALookRoundHoldsWhileParkedAndSwingsBackOnTheMove) {
    Drag({600, 500}, {1040, 500});
    RunFor(3);
    EXPECT_LT(Eye().x, -9);
    truck.input.throttle = 1;
    RunFor(6);
    EXPECT_NEAR(Eye().x, 0, 0.5f);
}

TEST_F(PlayerCameraTest, TakesAConfigurationAfterItsDelayAndLetsGoOfARemovedTarget) {
    auto& config = truck.Owner().AddComponent<VehicleCameraConfig>();
    config.tpsDistance = 20;
    config.ApplyAfter(0.5f);
    RunFor(0.4f);
    // After 0.4 of the 0.5 seconds the new distance must not show yet.
    EXPECT_GT(Eye().z, -13);
    RunFor(2);
    EXPECT_NEAR(Eye().z, -23, 0.5f);

    camera.RemoveTarget();
    const Vec3 left = output.GetTransform().Position();
    truck.input.throttle = 1;
    RunFor(2);
    PlayerVehicles::Register(truck);
    Frames();
    // The truck has driven away for two seconds without the camera. Within the first frame after
    // registering, the camera may move less than 0.2, so it must not jump; a second later it is
    // back at the configured distance.
    EXPECT_LT(glm::distance(output.GetTransform().Position(), left), 0.2f) << "it glides after the truck";
    RunFor(1);
    EXPECT_NEAR(Eye().z, -23, 0.5f);
}

}  // namespace
