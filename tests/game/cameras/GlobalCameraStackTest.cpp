/*
 * Checks how cameras are ranked and how objects react to them. The stack tests read the priorities
 * that pushing, popping and filling from the scene write into virtual cameras. The attachment
 * tests look at the parent an object ends up with after the main camera or the player's vehicle
 * changes, and the last one watches a wall's material change while a probe overlaps it.
 */
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/vehicle/PlayerCamera.h"
#include "game/cameras/AutoAttach.h"
#include "game/cameras/CameraOcclude.h"
#include "game/cameras/GlobalCameraStack.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestVehicles.h"

using namespace Engine;
using namespace Vrell;
using namespace Vrell::LevelArchitecture;
using testing::ElementsAre;

namespace {

using GlobalCameraStackTest = EngineTest;
using CameraAttachTest = EngineTest;

TEST_F(GlobalCameraStackTest, TheCameraPushedLastHasTheHighestPriority) {
    auto& stack = Spawn<GlobalCameraStack>();
    auto& a = Spawn<VirtualCamera>();
    auto& b = Spawn<VirtualCamera>();
    auto& c = Spawn<VirtualCamera>();
    const auto priorities = [&] { return std::array{a.priority, b.priority, c.priority}; };

    c.priority = 7;
    // Popping a camera that was never pushed leaves its own priority of 7 alone, and pushing null
    // changes nothing.
    stack.Pop(&c);
    stack.Push(nullptr);
    EXPECT_THAT(priorities(), ElementsAre(0, 0, 7));
    // Pushing a for the second time moves it to the top instead of listing it twice. The order
    // becomes b, c, a, numbered upwards from 100.
    for (VirtualCamera* camera : {&a, &b, &c, &a}) stack.Push(camera);
    EXPECT_THAT(priorities(), ElementsAre(102, 100, 101));
    stack.Pop(&c);
    // The rest close up after a pop, so a drops from 102 to 101, and the popped camera goes back
    // to 0.
    EXPECT_THAT(priorities(), ElementsAre(101, 100, 0));

    b.Owner().DestroyNow();
    c.Owner().SetActive(false);
    // The destroyed b drops out and c is found although its object is inactive, which makes one
    // new camera and two in all. The surviving a now sits at the bottom with 100.
    stack.PopulateFromScene();
    EXPECT_EQ(Logged("Populated 1 new cameras from the scene. Total in stack: 2"), 1);
    EXPECT_EQ(a.priority, 100);
    stack.Clear();
    EXPECT_EQ(a.priority + c.priority, 0);
}

TEST_F(CameraAttachTest, OnlyAnObjectThatKeepsCheckingFollowsAChangeOfCamera) {
    auto& first = Spawn<Camera>();
    auto& once = Spawn<AutoAttachToMainCamera>([](auto& attach) { attach.localPositionOffset = {0, 0, 2}; });
    auto& always = Spawn<AutoAttachToMainCamera>([](auto& attach) { attach.keepChecking = true; });
    Frames();
    EXPECT_EQ(once.GetTransform().Position(), Vec3(0, 0, 2));

    auto& second = Spawn<Camera>();
    second.Owner().AddComponent<CameraBrain>();
    Spawn<GlobalCameraStack>();
    // Long enough for the repeated check to notice the new camera; the object that attached only
    // once stays with the first.
    RunFor(0.6f);
    EXPECT_EQ(once.Owner().Parent(), &first.Owner());
    EXPECT_EQ(always.Owner().Parent(), &second.Owner());
}

TEST_F(CameraAttachTest, AnObjectMovesOnceToEachNewPlayerVehicle) {
    struct Passenger : Component {
        void OnMessage(std::string_view name, Object* vehicle) override {
            // Every message is kept, so a second one for the same vehicle would show up as an
            // extra entry.
            if (name == "OnAttachedToPlayerVehicle") rides.push_back(vehicle);
        }
        std::vector<Object*> rides;
    };
    auto& passenger = Spawn<AutoAttachToPlayerVehicle>().Owner().AddComponent<Passenger>();
    Frames();
    CarController& first = TestVehicles::SpawnTruck();
    RunFor(1);
    CarController& second = TestVehicles::SpawnTruck({20, 0, 0});
    RunFor(0.3f);
    EXPECT_THAT(passenger.rides, ElementsAre(&first, &second));
    EXPECT_EQ(passenger.Owner().Parent(), &second.Owner());
}

TEST_F(CameraAttachTest, SceneryIsSeeThroughWhileItIsInTheCamerasWay) {
    // Fetching the material by its name in the cache gives the test the same one that the wall
    // switches to.
    const auto glass = Resources::Cached("Transparent", [] { return Material::Make(); });
    const auto brick = Material::Make();
    SceneObject& wall = TestVehicles::AddBlock({0, 0, 10}, Vec3{2}).Owner();
    const MeshRenderer& renderer = MeshRenderer::Add(wall, nullptr, brick);
    wall.AddComponent<OccludeWhenPointed>();
    const auto& camera = Spawn<PlayerCamera>();
    // The probe starts at the origin, well clear of the wall at z = 10, so the wall keeps its
    // brick at first.
    Transform& probe = TestVehicles::AddZone({}, Vec3{2}).Owner().AddComponent<CameraOcclude>().GetTransform();
    Frames(2);
    // The camera has wall avoidance on by default; with CameraOcclude in the scene it is switched
    // off, as walls in the way turn transparent instead.
    EXPECT_FALSE(camera.avoidWalls);

    probe.SetPosition({0, 0, 10});
    Frames(2);
    EXPECT_EQ(renderer.material, glass);
    probe.SetPosition({});
    Frames(2);
    EXPECT_EQ(renderer.material, brick);
}

}  // namespace
