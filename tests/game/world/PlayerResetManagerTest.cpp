/*
 * Checks where a reset puts the player's truck and which contacts with water ask for one. The
 * first test raises reset and checkpoint events and reads the truck's position; the second moves a
 * block in and out of two kinds of water and counts the requests.
 */
#include "game/events/GameEventSystem.h"
#include "game/world/PlayerResetManager.h"
#include "game/world/WaterHazardDetector.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestVehicles.h"

using namespace Engine;
using namespace Vrell;
using namespace Vrell::LevelArchitecture;
using namespace TestVehicles;
using Vrell::UI::GameEventSystem;

namespace {

using PlayerResetManagerTest = EngineTest;

Transform& MarkerAt(float x) {
    Transform& marker = SceneObject::Create("Marker").GetTransform();
    marker.SetPosition({x, 0, 0});
    return marker;
}

TEST_F(PlayerResetManagerTest, TheLastCheckpointBeatsTheSpawnPointWhichBeatsTheFirstSpawn) {
    auto& manager = Spawn<PlayerResetManager>();
    manager.ResetCar();
    EXPECT_EQ(Logged("No valid reset target found"), 1);

    // The first truck is gone before any reset, yet its place and heading are the fallback. The
    // result of 10 therefore cannot come from the second truck's own start at -50.
    SpawnTruck({10, 0, 0}, 90).Owner().DestroyNow();
    CarController& truck = SpawnTruck({-50, 0, 0});
    const auto resetsTo = [&] {
        // Gives the truck some speed, so that the zero velocity checked afterwards is the work of
        // the reset.
        truck.Body().SetVelocity({5, 0, 0});
        GameEventSystem::TriggerPlayerResetRequested();
        EXPECT_EQ(truck.Body().Velocity(), Vec3());
        return truck.GetTransform().Position().x;
    };
    EXPECT_EQ(resetsTo(), 10);
    EXPECT_NEAR(YawOf(truck.GetTransform().Forward()), 90, 0.01f);
    manager.defaultSpawnPoint = MarkerAt(20);
    EXPECT_EQ(resetsTo(), 20);
    GameEventSystem::TriggerCheckpointCleared(&MarkerAt(30));
    // Neither a null checkpoint nor an update of the active one may replace the cleared marker at
    // 30.
    GameEventSystem::TriggerCheckpointCleared(nullptr);
    GameEventSystem::TriggerActiveCheckpointUpdated(&MarkerAt(40));
    EXPECT_EQ(resetsTo(), 30);
}

TEST_F(PlayerResetManagerTest, WaterTakesOnlyThePlayerAndOnlyTheDetectorCoolsDown) {
    AddBlock({}, Vec3{4}).Owner().AddComponent<WaterHazardDetector>();
    AddZone({0, 0, 50}, Vec3{4}).Owner().AddComponent<waterCollision>();
    SceneObject& swimmer = AddBlock({0, 20, 0}, Vec3{1}).Owner();
    int requests = 0;
    GameEventSystem::OnPlayerResetRequested.Subscribe([&] { ++requests; });
    Frames();
    const auto requestsFromThreeDips = [&](float z) {
        // Height 0 is in the water and 20 is out of it, so the dips start 0.6 s apart. The
        // detector ignores the second one and accepts the third after 1.2 s, which gives 2
        // requests; the other component reports all 3.
        for (const float y : {0, 20, 0, 20, 0, 20}) {
            swimmer.GetTransform().SetPosition({0, y, z});
            RunFor(0.3f);
        }
        return std::exchange(requests, 0);
    };

    EXPECT_EQ(requestsFromThreeDips(0) + requestsFromThreeDips(50), 0);
    swimmer.tag = "Player";
    EXPECT_EQ(requestsFromThreeDips(0), 2);
    EXPECT_EQ(requestsFromThreeDips(50), 3);
}

}  // namespace
