/*
 * Checks the sky, rain and lighting changes that missions and feedbacks set off. The mission tests
 * add their steps first and then run frames, so that the director works through them, with an
 * `ExternalTriggerStep` holding the mission open where a test needs time. The others call the sky
 * or a feedback directly, and wait past its transition before they read the light, the headlight
 * flag or the button's clicks.
 */
#include "engine/platform/Input.h"
#include "engine/render/Light.h"
#include "engine/ui/widgets/Button.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/feedback/PassengerMsgsController.h"
#include "game/steps/addons/MomentAddons.h"
#include "game/steps/flow/ChangeSkyboxStep.h"
#include "game/steps/flow/FlowSteps.h"
#include "game/vehicles/LightController.h"
#include "game/world/sky/SkyFeedbacks.h"
#include "tests/game/mission/MissionTest.h"
#include "tests/support/TestVehicles.h"

using namespace Engine;
using namespace Vrell;
using namespace Vrell::LevelArchitecture::MissionSystem;
using testing::ElementsAre;

namespace {

using SkyTest = MissionTest;

TEST_F(SkyTest, RainDimsTheSunAndThundersUntilTheMissionEnds) {
    Spawn<PassengerMsgsController>();
    auto& sky = Spawn<SkyboxChanger>();
    sky.NightSkybox.mySkybox = SkyMaterial::Night();
    sky.directionalLight = Spawn<Light>();
    sky.thunderFeedBack = Spawn<FeedbackPlayer>();
    Hub::OnObjectiveUpdated.Subscribe(&director, [this](const std::string& text) { heard.push_back(text); });
    auto& change = AddStep<Steps::ChangeSkyboxStep>();
    change.skybox = SkyboxMode::Night;
    change.rain = RainToggle::Start;
    auto& last = AddStep<ExternalTriggerStep>();
    // The addon acts when the mission completes, so the rain goes on until `last` is told to
    // proceed.
    director.Owner().AddComponent<Addons::SkyboxMissionAddon>().completeRain = RainToggle::Stop;

    RunFor(15);
    EXPECT_EQ(SceneLighting::Current().sky, sky.NightSkybox.mySkybox);
    EXPECT_EQ(sky.directionalLight->intensity, 0);
    const int claps = sky.thunderFeedBack->PlayCount();
    // The number of claps in this time may be 2 or 3. It is kept so that the check after the rain
    // can demand exactly the same number.
    EXPECT_THAT(claps, testing::AnyOf(2, 3));

    last.Proceed();
    RunFor(15);
    EXPECT_FLOAT_EQ(sky.directionalLight->intensity, 0.85f);
    EXPECT_EQ(sky.thunderFeedBack->PlayCount(), claps);
    EXPECT_THAT(heard, ElementsAre("Be careful! Rain is about to start.", "Rain will stop soon."));
}

TEST_F(SkyTest, WithoutAChangerTheStepWarnsAndCompletes) {
    const auto& step = AddStep<Steps::ChangeSkyboxStep>();
    // A single frame is enough: a missing changer must not hold the mission up.
    Frames();
    EXPECT_TRUE(step.IsComplete());
    EXPECT_EQ(Logged("[ChangeSkyboxStep] No SkyboxChanger instance found in scene."), 1);
}

TEST_F(SkyTest, OnlyADeveloperCanSkipAStep) {
    Spawn<SkyboxChanger>();
    AddStep<ExternalTriggerStep>();
    AddStep<ExternalTriggerStep>();
    for (const bool isDeveloper : {false, true}) {
        Input::SetDeveloperKeys(isDeveloper);
        // Pressing and releasing in each round gives the second round a fresh key press, which
        // moves the mission from step 0 to step 1.
        for (const bool down : {true, false}) {
            Input::FeedKey(Key::L, down);
            Frames(2);
        }
        EXPECT_EQ(director.GetCurrentStepIndex(), isDeveloper ? 1 : 0);
    }
}

TEST_F(SkyTest, AmbientLightChangesItsSourceHalfwayAndCanBePutBack) {
    AddStep<ExternalTriggerStep>();
    // A reference to the lighting in use, so later reads see the blend's progress, whereas
    // `before` is a copy.
    const SceneLighting& lighting = SceneLighting::Current();
    const Color before = lighting.ambientSkyColor;
    auto& player = Spawn<FeedbackPlayer>();
    auto& blend = player.Add<EnvironmentLightingFeedback>();
    blend.Mode = EnvironmentLightingFeedback::Modes::OverTime;
    blend.targetAmbientMode = AmbientMode::Gradient;
    blend.targetAmbientIntensity = 3;

    player.PlayFeedbacks();
    // At 0.4 s the blend is short of its midpoint: the intensity has already risen from 1 towards
    // 3, but the source and the sky colour are untouched. The next 0.8 s carry it past its end.
    RunFor(0.4f);
    EXPECT_EQ(lighting.ambientMode, AmbientMode::Sky);
    EXPECT_GT(lighting.ambientIntensity, 1.4f);
    EXPECT_EQ(lighting.ambientSkyColor, before);

    RunFor(0.8f);
    EXPECT_EQ(lighting.ambientMode, AmbientMode::Gradient);
    EXPECT_NEAR(lighting.ambientSkyColor.b, 1, 1e-5);
    EXPECT_FALSE(blend.IsPlaying());

    blend.RestoreInitialValues();
    EXPECT_EQ(lighting.ambientMode, AmbientMode::Sky);
    EXPECT_EQ(lighting.ambientIntensity, 1);
}

TEST_F(SkyTest, TheSkySetsTheHeadlightFlagAndClicksTheButtonOnlyIfThereIsOne) {
    TestVehicles::AddGround();
    CarController& truck = TestVehicles::SpawnTruck();
    PlayerVehicles::Register(truck);
    auto& lights = truck.Owner().AddComponent<LightController>();
    for (const bool withButton : {false, true}) {
        auto& sky = Spawn<SkyboxChanger>();
        int clicks = 0;
        if (withButton) {
            sky.FrontLightButton = Spawn<Button>();
            sky.FrontLightButton->onClick.Subscribe([&] { ++clicks; });
        }
        // Starts as true, so that the false expected after night mode has to come from the sky.
        lights.isLightOn = true;
        sky.setNightMode();
        RunFor(1.2f);
        EXPECT_FALSE(lights.isLightOn) << withButton;
        sky.setDayMode();
        RunFor(1.2f);
        EXPECT_TRUE(lights.isLightOn) << withButton;
        // One click for the change to night and one for the change to day.
        EXPECT_EQ(clicks, withButton ? 2 : 0);
        // The changer must be gone before the next round spawns its own, and the frame gives the
        // destruction time to take effect.
        sky.Owner().Destroy();
        Frames();
    }
}

}  // namespace
