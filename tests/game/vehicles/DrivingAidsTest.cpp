/*
 * Checks the driving aids on a simulated truck: boost, guiding ribbon, brake button, force zones
 * and ground shade. The fixture supplies truck and ground, Coast gives a known starting speed, and
 * the tests then let time pass and read speeds, meshes or renderers. Coast takes metres per second
 * while the truck reports km/h, so Coast(10) reads as 36.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/vehicle/PlayerCamera.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/cameras/AutoAttach.h"
#include "game/events/GameEventSystem.h"
#include "game/vehicles/DirectionGuidingLineRenderer.h"
#include "game/vehicles/DrivingAids.h"
#include "game/vehicles/ForceZones.h"
#include "game/vehicles/NosController.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestVehicles.h"

using namespace Engine;
using namespace Vrell;
using namespace TestVehicles;
using Vrell::UI::GameEventSystem;

namespace {

class DrivingAidsTest : public EngineTest {
protected:
    DrivingAidsTest() { AddGround(); }

    void Coast(float metresPerSecond) {
        // The truck gets half a second to settle on the ground before its velocity is set, and one
        // frame afterwards to take it up.
        RunFor(0.5f);
        truck.Body().SetVelocity(kForward * metresPerSecond);
        Frames();
    }

    CarController& truck = SpawnTruck();
};

TEST_F(DrivingAidsTest, ABoostBurnsItsWholeTankAndNeedsHalfOfOneToStartAgain) {
    const auto& camera = Spawn<PlayerCamera>();
    const float usualField = camera.maxFieldOfView;
    auto& boost = Spawn<NosController>([](NosController& made) { made.forceAddon = 30'000; });
    boost.speedLines = ParticleSystem::Add(boost.Owner(), {.playOnEnable = false});
    std::string heard;
    GameEventSystem::OnNOSStarted.Subscribe([&] { heard += "start "; });
    GameEventSystem::OnNOSStopped.Subscribe([&] { heard += "stop "; });
    Coast(5);

    GameEventSystem::TriggerNOSUseRequested();
    // A request during a boost is ignored, so "start" is heard once.
    GameEventSystem::TriggerNOSUseRequested();
    RunFor(3.9f);
    EXPECT_GT(truck.Speed(), 55);
    EXPECT_EQ(camera.maxFieldOfView, 80);
    EXPECT_TRUE(boost.speedLines->IsEmitting());

    RunFor(1.9f);
    // At 5.8 seconds the boost has stopped but the tank is not yet half full, so this request does
    // nothing. The one at 6.1 seconds starts a new boost.
    GameEventSystem::TriggerNOSUseRequested();
    EXPECT_EQ(heard, "start stop ");
    EXPECT_EQ(camera.maxFieldOfView, usualField);
    EXPECT_FALSE(boost.speedLines->IsEmitting());
    RunFor(0.3f);
    GameEventSystem::TriggerNOSUseRequested();
    EXPECT_TRUE(boost.IsNosing());
}

TEST_F(DrivingAidsTest, TheRibbonWidensAndBendsTheWayTheTruckWillGo) {
    SceneObject& object = SceneObject::Create("Ribbon");
    // The renderer begins without a mesh; the ribbon component supplies it.
    const MeshRenderer& renderer = MeshRenderer::Add(object, nullptr, Material::Make());
    object.AddComponent<DirectionGuidingLineRenderer>().Rotation = Euler(0, 180, 0);
    Frames();
    // With no vehicle to follow, the ribbon stays hidden.
    EXPECT_FALSE(renderer.IsEnabled());

    object.AddComponent<LevelArchitecture::AutoAttachToPlayerVehicle>();
    truck.input.steer = 1;
    RunFor(1);
    const auto& corners = renderer.mesh->vertices;
    // Ten cross-sections of two corners make 20 vertices. The nine strips between them take two
    // triangles each: 9 * 6 = 54 indices.
    ASSERT_EQ(corners.size(), 20u);
    EXPECT_EQ(renderer.mesh->indices.size(), 54u);
    EXPECT_NEAR(glm::distance(corners[0].position, corners[1].position), 0.3f, 1e-3f);
    EXPECT_NEAR(glm::distance(corners[18].position, corners[19].position), 0.5f, 1e-3f);
    // The middle of the last cross-section in world space. It reads corners by reference and so
    // follows the mesh as the ribbon is rebuilt.
    const auto farEnd = [&] {
        return object.GetTransform().PointToWorld((corners[18].position + corners[19].position) / 2.0f);
    };
    EXPECT_LT(glm::distance(farEnd(), Vec3(3, 0.1f, 10)), 0.2f);

    truck.input.selectReverse = true;
    RunFor(0.5f);
    // Reversing mirrors the ribbon behind the truck, while full steering still bends it to the
    // same side.
    EXPECT_LT(glm::distance(farEnd(), Vec3(3, 0.1f, -10)), 0.2f);
}

TEST_F(DrivingAidsTest, TheBrakeButtonWorksOnlyWithoutAutoReverse) {
    auto& brake = Spawn<BrakeButton>([](BrakeButton& made) { made.multiplier = 10; });
    Coast(10);
    brake.StartBrake();
    RunFor(0.5f);
    // From 36 km/h, anything above 32 after half a second is plain rolling, not braking.
    EXPECT_GT(truck.Speed(), 32);
    VehicleSettings::Get().autoReverse = false;
    brake.StartBrake();
    RunFor(1);
    EXPECT_LT(truck.Speed(), 0.5f);
}

TEST_F(DrivingAidsTest, AForceZonePushesAndANegativeObstacleThrowsBack) {
    AddZone({0, 1, 12}, {4, 2, 1}).Owner().AddComponent<AddForceToCar>().forceApplied = kForward * 2'000'000.0f;
    AddBlock({0, 1, 30}, {10, 2, 2}).Owner().AddComponent<ForcePushCar>().magnitude = -3'000'000;
    // 6 m/s is 21.6 km/h, so passing 32 takes the zone's push. The obstacle lies further on at z
    // 30, and the negative speed shows the truck thrown back from it.
    Coast(6);
    EXPECT_TRUE(RunUntil([&] { return truck.ForwardSpeed() > 32; }));
    EXPECT_TRUE(RunUntil([&] { return truck.ForwardSpeed() < -15; }));
}

TEST_F(DrivingAidsTest, TheShadeGoesWhileTheTruckFlies) {
    auto& shade = truck.Owner().AddComponent<AOShadowCar>();
    shade.car = truck;
    shade.shadowRend = Spawn<MeshRenderer>();
    // Two metres up, the truck is still falling after three frames and has landed two seconds
    // later.
    truck.GetTransform().SetPosition({0, 2, 0});
    Frames(3);
    EXPECT_FALSE(shade.shadowRend->IsEnabled());
    RunFor(2);
    EXPECT_TRUE(shade.shadowRend->IsEnabled());
}

}  // namespace
