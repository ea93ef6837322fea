/*
 * Crashes a physical truck into walls and posts mission events to check the rules that parking and
 * stunts levels add to a mission. The fixture hands a mission with one externally triggered step
 * to a controller, gives the truck a hit detector and notes failure events in the order they
 * arrive. A test spawns the manager it is about, moves the truck or triggers Hub events, and then
 * reads the manager's state or the noted events. Where a level's allowance matters, the level is
 * selected before its manager is spawned.
 */
#include "engine/physics/Collision.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicle/PlayerCamera.h"
#include "game/cameras/AutoAttach.h"
#include "game/rules/ParkingCameraManager.h"
#include "game/rules/ParkingCollisionObjectModifier.h"
#include "game/rules/ParkingHitDetector.h"
#include "game/rules/ParkingModeManager.h"
#include "game/rules/StuntsModeManager.h"
#include "game/steps/flow/FlowSteps.h"
#include "tests/game/mission/DrivenMissionTest.h"

using namespace Engine;
using namespace TestVehicles;
using testing::ElementsAre;

namespace Vrell::LevelArchitecture {
namespace {

class ModeRulesTest : public DrivenMissionTest {
protected:
    ModeRulesTest() {
        AddStep<MissionSystem::ExternalTriggerStep>();
        using MissionSystem::MissionLevelController;
        // The controller must not start by itself, because the fixture gives it the director
        // explicitly.
        Spawn<MissionLevelController>([](auto& controller) {
            controller.startOnAwake = false;
        }).SetActiveMission(&director);
        truck.Owner().AddComponent<ParkingHitDetector>();
        Note(Hub::OnObjectiveFailed, "objective failed");
        Note(Hub::OnMissionFailed, "mission failed");
    }

    /// Drives into a wall that stands 8 m down its lane.
    void Ram(float lane) {
        Place({lane, 0, 0});
        // Passing z = 2 is part of the condition so that the truck, still slow at its start at z =
        // 0, is not taken for one that has already crashed.
        ASSERT_TRUE(DriveUntil([this] { return truck.GetTransform().Position().z > 2 && truck.Speed() < 1; }));
    }
    // The wall is 1 m deep around z = 8, so its near face is at 7.5. At 6 m wide it stays clear of
    // lanes 20 m away.
    static BoxCollider& AddWall(float lane) { return AddBlock({lane, 1.5f, 8}, {6, 3, 1}); }
};

TEST_F(ModeRulesTest, EachObstacleCountsOnceAndTheLevelsAllowanceFailsTheMission) {
    SelectLevel(ModeType::EasyParking).totalHitsAllowed = 2;
    auto& rules = Spawn<ParkingModeManager>();
    for (const float lane : {0, 20, 40}) AddWall(lane);
    Ram(0);
    Ram(0);
    EXPECT_EQ(rules.HitsCount(), 1);
    EXPECT_TRUE(heard.empty());
    // The second distinct wall uses up the allowance of 2 and fails the mission. The crash in lane
    // 40 must then add neither a hit nor a second pair of events.
    Ram(20);
    Ram(40);
    EXPECT_EQ(rules.HitsCount(), 2);
    EXPECT_THAT(heard, ElementsAre("objective failed", "mission failed"));
}

TEST_F(ModeRulesTest, AnObstacleTouchedDuringTheCooldownCountsOnALaterContact) {
    auto& rules = Spawn<ParkingModeManager>();
    // The blocks span x from -1.9 to -0.1 and from 0.1 to 1.9, so a truck in lane 0 meets both at
    // nearly the same time. One counts and the other falls into the cooldown. It must not be
    // remembered as counted then, or the second ram would leave the total at 1.
    AddBlock({-1, 1.5f, 8}, {1.8f, 3, 1});
    AddBlock({1, 1.5f, 8}, {1.8f, 3, 1});
    Ram(0);
    EXPECT_EQ(rules.HitsCount(), 1);
    Ram(0);
    EXPECT_EQ(rules.HitsCount(), 2);
}

TEST_F(ModeRulesTest, WhatWasHitChangesColourUnderAPassingMarker) {
    auto& modifier = Spawn<ParkingCollisionObjectModifier>();
    modifier.onHitMaterial = Material::Make();
    modifier.collisionObject = Template::Of<SceneObject>("Ouch", [](SceneObject&) {});
    auto& wall = AddWall(0).Owner().AddComponent<MeshRenderer>();
    Ram(0);
    EXPECT_EQ(wall.material, modifier.onHitMaterial);
    const Ref<SceneObject> marker = FindByName("Ouch");
    ASSERT_TRUE(marker);
    // The marker belongs at the point of contact, the wall's face at 8 - 0.5 = 7.5, not at the
    // wall's centre.
    EXPECT_NEAR(marker->GetTransform().Position().z, 7.5f, 0.3f);
    RunFor(3.1f);
    EXPECT_FALSE(marker);
}

TEST_F(ModeRulesTest, TheParkingCameraRunsNearObstaclesAndThroughoutAZone) {
    auto& camera = Spawn<Camera>();
    camera.SetEnabled(false);
    Spawn<ParkingCameraManager>().detectCamera = camera;
    BoxCollider& reach = AddZone({}, {8, 2, 8});
    reach.center.y = 2;
    reach.Owner().AddComponent<AutoAttachToPlayerVehicle>();
    reach.Owner().AddComponent<ParkingCameraDetector>([](ParkingCameraDetector& detector) {
        // This block reaches from x = 2.5 to 3.5, inside the zone's half width of 4, so only the
        // ignore list keeps the camera off at the start.
        detector.ignoreColliders = {AddBlock({3, 2, 0}, Vec3(1))};
    });
    AddBlock({3, 2, 20}, Vec3(1));
    RunFor(1);
    EXPECT_FALSE(camera.IsEnabled());
    Place({0, 0, 20});
    EXPECT_TRUE(camera.IsEnabled());
    Place({0, 0, 40});
    EXPECT_FALSE(camera.IsEnabled());

    // The zone is entered while an obstacle already keeps the camera on. Moving to z = 40 takes
    // the obstacle away, so from there the zone alone must hold the camera until the exit event.
    Place({0, 0, 20});
    Hub::TriggerPlayerEnteredParkingZone(nullptr);
    Place({0, 0, 40});
    EXPECT_TRUE(camera.IsEnabled());
    EXPECT_LT(glm::distance(camera.GetTransform().Position(), Vec3(0, 15, 40)), 0.5f);
    EXPECT_LT(Angle(camera.GetTransform().Forward(), -kUp), 2);
    Hub::TriggerPlayerExitedParkingZone();
    EXPECT_FALSE(camera.IsEnabled());
}

TEST_F(ModeRulesTest, TheStuntsClockRunsFromTheHandOverToTheDestinationOrTheAllowance) {
    SelectLevel(ModeType::StuntMode).totalHitsAllowed = 3;
    auto& rules = Spawn<StuntsModeManager>();
    RunFor(1);
    EXPECT_EQ(rules.ElapsedTime, 0);

    Hub::TriggerMissionStepStarted("Drive", "StuntsVehicleControlStep");
    RunFor(2);
    // Four seconds pass after the hand-over but only the first two may count, since reaching the
    // destination stops the clock.
    Hub::TriggerDestinationReached(nullptr);
    RunFor(2);
    EXPECT_NEAR(rules.ElapsedTime, 2, 0.05f);
    EXPECT_TRUE(heard.empty());

    // The clock goes on from 2 s instead of restarting: two more seconds make 4, beyond the
    // allowance of 3, which a stunts level reads as seconds. A restarted clock would only reach 2
    // and nothing would fail.
    Hub::TriggerMissionStepStarted("Drive on", "PlayerVehicleControlStep");
    RunFor(2);
    EXPECT_THAT(heard, ElementsAre("objective failed", "mission failed"));
}

TEST_F(ModeRulesTest, StuntsAlwaysTuneTheSpawnedTruckAndParkingOnlyWhenAsked) {
    auto& parking = Spawn<ParkingModeManager>();
    parking.parkingMaxSpeed = 30;
    EXPECT_EQ(SpawnTruck({20, 0, 0}).maxSpeed, truck.maxSpeed);
    parking.enableOverrides = true;
    EXPECT_EQ(SpawnTruck({40, 0, 0}).maxSpeed, 30);

    // Parking is switched off so that its limit of 30 cannot compete with the 200 expected from
    // the stunts manager, which needs no override flag.
    parking.SetEnabled(false);
    Spawn<StuntsModeManager>().tpsDistance = 11;
    auto& chase = Spawn<PlayerCamera>();
    EXPECT_EQ(SpawnTruck({60, 0, 0}).maxSpeed, 200);
    RunFor(0.6f);
    EXPECT_EQ(chase.framing.distance, 11);
}

}  // namespace
}  // namespace Vrell::LevelArchitecture
