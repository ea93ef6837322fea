/*
 * Follows a scene load from the request to the loaded scene, with the loading view on the view
 * stack in between. A manager spawned by the test raises events at the stages of a load, and
 * listeners write these to a trace that shows their order. Without a manager, loads happen
 * directly. One more test covers how a canvas finds its camera.
 */
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/events/GameEventSystem.h"
#include "game/views/CanvasCameraAssigner.h"
#include "game/views/loading/LoadingManager.h"
#include "game/views/loading/LoadingView.h"
#include "tests/game/views/ViewTest.h"

using namespace Engine;
using namespace Vrell;
using namespace Vrell::UI;

namespace {

class LoadingTest : public ViewTest {
protected:
    LoadingTest() {
        Offer<LoadingView>();
        // The scene is registered under number 1, which the tests pass to StartLoading.
        Scenes::Register(
            "Menu", [] {}, 1);
    }

    void AddManager() {
        auto& manager = Spawn<LoadingManager>();
        manager.onStartLoading = Traced("start", listeners[0]);
        manager.onEndSceneClosed = Traced("closed", listeners[1]);
        manager.onSceneLoadedEvent = Traced("loaded", listeners[2]);
        Frames();
    }

    std::shared_ptr<GameEvent> Traced(const char* note, CodedGameEventListener& listener) {
        // Every stage gets its own event, so the notes in the trace tell the stages apart.
        listener.event = std::make_shared<GameEvent>();
        listener.RegisterSelf([this, note] { trace.emplace_back(note); });
        return listener.event;
    }

    std::array<CodedGameEventListener, 3> listeners;
    std::vector<std::string> trace;
};

TEST_F(LoadingTest, ALoadResumesTimeAndShowsTheLoadingViewForTwoSeconds) {
    AddManager();
    // The load starts in a paused game. Time must run again, or the two-second wait would start
    // from a standstill.
    Time::SetScale(0);
    LoadingManager::StartLoading(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(stack.FindWindow<LoadingView>()->canvas()->sortingOrder, 999);
    RunFor(1.9f);
    EXPECT_EQ(Scenes::Find("Menu"), nullptr);
    RunFor(0.2f);
    EXPECT_NE(Scenes::Find("Menu"), nullptr);
    EXPECT_THAT(trace, testing::ElementsAre("start", "closed", "loaded"));
}

TEST_F(LoadingTest, AScenelessLoadingViewGoesAfterItsDelayOrWithAnAdditiveLoad) {
    AddManager();
    LoadingManager::ScenelessLoading(3);
    RunFor(2.9f);
    EXPECT_EQ(stack.Count(), 1);
    RunFor(0.2f);
    EXPECT_EQ(stack.Count(), 0);

    LoadingManager::ScenelessLoading(3);
    // The additive load comes long before the three seconds are over, so only the load can have
    // removed the view.
    Scenes::Load("Menu", LoadMode::Additive);
    Frames();
    EXPECT_EQ(stack.Count(), 0);
}

TEST_F(LoadingTest, WithoutAManagerScenesLoadAtOnceAndNoViewIsShown) {
    LoadingManager::ScenelessLoading(3);
    EXPECT_EQ(Logged("There is no manager"), 1);
    EXPECT_EQ(stack.Count(), 0);
    LoadingManager::StartLoading(1);
    Frames();
    EXPECT_NE(Scenes::Find("Menu"), nullptr);
}

TEST_F(LoadingTest, ACanvasWaitsForACameraThatLooksAtTheWorld) {
    SceneObject::Create("UI Camera").AddComponent<Camera>();
    stack.Owner().AddComponent<CanvasCameraAssigner>();
    // Three frames pass with just the camera on the object named "UI Camera", and the canvas must
    // not settle for it.
    Frames(3);
    EXPECT_FALSE(stack.Require<Canvas>().worldCamera);
    auto& camera = Spawn<Camera>();
    Frames();
    EXPECT_EQ(stack.Require<Canvas>().worldCamera.Get(), &camera);
}

}  // namespace
