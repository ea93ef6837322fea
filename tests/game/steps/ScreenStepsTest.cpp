/*
 * Checks the steps that put screens, control panels and cameras in front of the player. The
 * fixture builds bare views holding just the parts the steps touch, and AddScreens offers them to
 * the window stack. A test then queues steps on the director, lets frames pass and looks at which
 * windows, panels and camera priorities result. Steps that wait are released by Proceed or by a
 * click, and the next step is expected to have run before that call returns.
 */
#include "engine/scene/Time.h"
#include "engine/vehicle/PlayerCamera.h"
#include "game/cameras/GlobalCameraStack.h"
#include "game/hud/CoreGameplayHUDView.h"
#include "game/hud/driving/ParkingVehicleHUDView.h"
#include "game/hud/driving/StuntsVehicleHUDView.h"
#include "game/hud/screens/CongratulationsView.h"
#include "game/hud/screens/LevelClearUI.h"
#include "game/hud/screens/LevelSummaryView.h"
#include "game/rules/StuntsModeManager.h"
#include "game/steps/flow/FlowSteps.h"
#include "game/steps/flow/SetupGameplayHUDStep.h"
#include "game/steps/results/LevelEndSteps.h"
#include "game/steps/vehicles/VehicleControlSteps.h"
#include "tests/game/mission/MissionTest.h"
#include "tests/support/TestVehicles.h"

using namespace Engine;
using namespace Vrell::UI::GamePlay;

namespace Vrell::LevelArchitecture::MissionSystem::Steps {
namespace {

class ScreenStepsTest : public MissionTest {
protected:
    static Template Hud() {
        return BareView<HUD::CoreGameplayHUDView>([](HUD::CoreGameplayHUDView& hud) {
            // The setup step switches this object on or off, so even a bare HUD needs it.
            hud.minimapRoot = hud.Owner().AddChild("Minimap");
            hud.vehicleControlsStack = hud.Owner().AddChild("Panels").AddComponent<UI::ViewStack>();
            // The control steps can open only panels that the stack has been offered, so both
            // kinds are listed here.
            Offer(*hud.vehicleControlsStack,
                  {BareView<HUD::ParkingVehicleHUDView>(), BareView<HUD::StuntsVehicleHUDView>()});
        });
    }
    static Template LevelClear() {
        return BareView<LevelClearUI>([](LevelClearUI& view) {
            // Three stars exist so that a rating of 2 leaves one of them visibly off.
            for (int star = 0; star < 3; ++star) view.starObjects.emplace_back(view.Owner().AddChild("Star"));
        });
    }
};

TEST_F(ScreenStepsTest, AControlStepHandsOverTheVehicleWithItsCameraAndItsOwnPanel) {
    auto& screens = AddScreens({Hud()});
    auto& cameras = Spawn<GlobalCameraStack>();
    auto& chase = Spawn<PlayerCamera>();
    auto& clock = Spawn<StuntsModeManager>();
    CarController& truck = TestVehicles::SpawnTruck();
    // Engine and control both start off, so finding them on later proves that a step handed the
    // truck over.
    truck.KillEngine();
    truck.canControl = false;
    AddStep<SetupGameplayHUDStep>().showMinimap = false;
    auto& control = AddStep<ParkingVehicleControlStep>();
    control.pickupActivePlayerVehicle = control.overrideVehicleSettings = true;
    // Holds the mission between the two control steps, so that the first one's results can be
    // examined.
    auto& wait = AddStep<ExternalTriggerStep>();
    AddStep<StuntsVehicleControlStep>();
    Frames();

    const auto* hud = screens.FindWindow<HUD::CoreGameplayHUDView>();
    ASSERT_EQ(screens.top(), hud);
    EXPECT_FALSE(hud->minimapRoot->IsActiveSelf());
    const UI::ViewStack& panels = *hud->vehicleControlsStack;
    EXPECT_TRUE(panels.FindWindow<HUD::ParkingVehicleHUDView>());
    EXPECT_TRUE(truck.canControl && truck.IsEngineRunning());
    EXPECT_EQ(chase.priority, cameras.basePriority);
    // The stunts control step has not run yet, and the clock is already going.
    EXPECT_TRUE(clock.IsTimerRunning);

    // No frame runs after this call: the second control step, its panel and the mission's end all
    // follow within it.
    wait.Proceed();
    // One panel is left because the stunts panel replaces the parking one instead of lying on top
    // of it.
    EXPECT_EQ(panels.Count(), 1);
    EXPECT_TRUE(panels.FindWindow<HUD::StuntsVehicleHUDView>());
    EXPECT_EQ(chase.priority, 0) << "the mission's end clears the camera stack";
}

TEST_F(ScreenStepsTest, TheEndScreensFollowOneAnotherAndShowTheSavedStars) {
    SelectLevel(ModeType::HardParking, 1);
    SaveManager::GetLocalLevelData(static_cast<int>(ModeType::HardParking), 1).starsAchieved = 2;
    auto& screens = AddScreens({Hud(), BareView<CongratulationsView>(), BareView<LevelSummaryView>(), LevelClear()});
    AddStep<SetupGameplayHUDStep>();
    AddStep<ShowCongratulationsStep>();
    AddStep<ShowLevelSummaryStep>();
    AddStep<FinishParkingLevelStep>();
    RunFor(3.9f);
    EXPECT_TRUE(screens.FindWindow<CongratulationsView>());

    // The summary has no time limit here; it stays until the click below.
    RunFor(5);
    auto* summary = screens.FindWindow<LevelSummaryView>();
    ASSERT_TRUE(summary);
    summary->OnContinueClicked();
    const auto* clear = screens.FindWindow<LevelClearUI>();
    ASSERT_TRUE(clear);
    // The clear screen is the sole window left, so the HUD and the earlier screens have been
    // closed.
    EXPECT_EQ(screens.Count(), 1);
    EXPECT_EQ(std::ranges::count_if(clear->starObjects, [](SceneObject* star) { return star->IsActiveSelf(); }), 2);
    // The game stands still behind the final screen.
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(ScreenStepsTest, ASummaryThatCannotBeShownDoesNotHoldTheMissionUp) {
    // With nothing offered, the step finds no view to open. It must report that and complete,
    // since no click could ever release it.
    AddScreens({});
    auto& step = AddStep<ShowLevelSummaryStep>();
    Frames();
    EXPECT_TRUE(TakeError("LevelSummaryView"));
    EXPECT_TRUE(step.IsComplete());
}

}  // namespace
}  // namespace Vrell::LevelArchitecture::MissionSystem::Steps
