/*
 * Puts up a sky with its ambient light and runs the rain, with the sun, thunder, screen drops,
 * wiper control, headlights and driver messages following along. Requests come through the static
 * entry or directly on the instance, and the day, night and evening modes share one setter.
 * Delayed steps are named calls, so that a later change can cancel them by name.
 */
#include "game/world/sky/SkyboxChanger.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/motion/FeedbackPlayer.h"
#include "engine/motion/TweenAnimation.h"
#include "engine/platform/Input.h"
#include "engine/render/Light.h"
#include "engine/render/SceneLighting.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/widgets/Button.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/feedback/PassengerMsgsController.h"
#include "game/mission/MissionLevelController.h"
#include "game/vehicles/LightController.h"

using namespace Engine;
using namespace Vrell::LevelArchitecture::MissionSystem;

namespace Vrell {
namespace {

constexpr float kHeadlightDelay = 1;
constexpr float kRandomRainDelay = 5;
constexpr float kSunFadeSeconds = 6;
constexpr float kSunAfterRain = 0.85f;

// Scheduling and cancelling have to use the same name, hence constants for the calls that get
// cancelled.
constexpr const char* kLightsOnCall = "frontLightsOn";
constexpr const char* kThunderCall = "playThunderStorm";
constexpr const char* kPortScene = "10_ContainerPortMode";

void TellDriver(const std::string& message) {
    if (PassengerMsgsController::instance) PassengerMsgsController::instance->showDriverMsg(message);
}

}  // namespace

void SkyboxChanger::Apply(std::string_view caller, SkyboxMode sky, RainToggle rain) {
    if (!instance) return Log::Warning("[{}] No SkyboxChanger instance found in scene.", caller);
    switch (sky) {
        case SkyboxMode::Day: instance->setDayMode(); break;
        case SkyboxMode::Night: instance->setNightMode(); break;
        case SkyboxMode::Evening: instance->setEveningMode(); break;
        case SkyboxMode::Random: instance->showRandomMode(); break;
        case SkyboxMode::None: break;
    }
    if (rain == RainToggle::Start) instance->startRain();
    if (rain == RainToggle::Stop) instance->stopRain();
}

void SkyboxChanger::showRandomMode() {
    switch (Random::Shared().Range(0, 3)) {
        case 0: return setDayMode();
        case 1: return setNightMode();
        default: return setEveningMode();
    }
}

void SkyboxChanger::startRain() {
    // A second start while it rains would otherwise leave two series of thunder running.
    CancelCalls(kThunderCall);
    if (rainAnimator) rainAnimator->Play(kRainStarts);
    FadeSun(0);
    const float first = Random::Shared().Range(1.0f, 4.0f);
    // The period is drawn once: with 2 for the first and 7 for the period, thunder comes after 2,
    // 9 and 16 seconds.
    CallRepeating(kThunderCall, &SkyboxChanger::playThunderStorm, first, Random::Shared().Range(5.0f, 10.0f));
    TellDriver("Be careful! Rain is about to start.");
    // Set before the drops are started, since in the port scene they show only if this flag is
    // already true.
    isRaining = true;
    startRainDropsOnScreen();
}

void SkyboxChanger::stopRain() {
    if (rainAnimator) rainAnimator->Play(kRainStops);
    // The sun goes to a fixed level, not to the one it had before the rain.
    FadeSun(kSunAfterRain);
    CancelCalls(kThunderCall);
    TellDriver("Rain will stop soon.");
    isRaining = false;
    stopRainDropsOnScreen();
    if (WipersOffButton) WipersOffButton->Require<Button>().onClick.Raise();
}

void SkyboxChanger::startRainRandomly() {
    constexpr int kRain = 0;
    constexpr int kRainAtNight = 4;
    // Draws 0 to 6: 0 brings rain under the present sky, 4 sets night first, and the other five
    // change nothing.
    const int draw = Random::Shared().Range(0, 7);
    if (draw == kRainAtNight) setNightMode();
    if (draw == kRain || draw == kRainAtNight) CallLater("startRain", &SkyboxChanger::startRain, kRandomRainDelay);
}

void SkyboxChanger::startRainDropsOnScreen() {
    if (isRaining || Scenes::Active().name != kPortScene) ShowDrops(true);
}

void SkyboxChanger::playThunderStorm() {
    if (thunderFeedBack) thunderFeedBack->PlayFeedbacks();
}

void SkyboxChanger::showWiperMsg() {
    TellDriver("Use wipers for clear view.");
}

// Without a controller or an active mission, the first director found is taken. The result can
// still be null.
MissionDirector* SkyboxChanger::GetActiveMissionDirector() {
    MissionLevelController* controller = MissionLevelController::Instance();
    MissionDirector* mission = controller ? controller->ActiveMission() : nullptr;
    return mission ? mission : FindFirst<MissionDirector>();
}

LightController* SkyboxChanger::GetPlayerLightController() {
    const CarController* vehicle = PlayerVehicles::Active();
    return vehicle ? vehicle->GetComponent<LightController>() : nullptr;
}

void SkyboxChanger::OnFrame() {
    // A developer's key.
    if (!Input::WasPressed(Key::L)) return;
    if (MissionDirector* mission = GetActiveMissionDirector()) mission->SkipCurrentStep();
}

void SkyboxChanger::SetSky(const SkyBoxData& sky, bool isDark) {
    // Night followed by day within a second would otherwise still switch the lights on for a
    // moment.
    CancelCalls(kLightsOnCall);
    needHeadlight = isDark;
    SceneLighting& lighting = SceneLighting::Current();
    lighting.sky = sky.mySkybox;
    lighting.ambientLight = sky.ambientColorToSet;
    sky.myEvent.Raise();
    if (isDark) {
        CallLater(kLightsOnCall, &SkyboxChanger::frontLightsOn, kHeadlightDelay);
    } else {
        CallLater("frontLightsOff", &SkyboxChanger::frontLightsOff, kHeadlightDelay);
    }
}

// To switch on, the flag is first made false and the click then turns it to true, so the result
// does not depend on the earlier state.
void SkyboxChanger::SwitchHeadlights(bool on) {
    // The button's handlers toggle the lights from the flag; without a button the flag is still set.
    if (LightController* lights = GetPlayerLightController()) lights->isLightOn = !on;
    if (FrontLightButton) FrontLightButton->onClick.Raise();
}

void SkyboxChanger::FadeSun(float intensity) {
    // An older fade would go on writing the same intensity. The new one starts from the level
    // reached so far.
    sunFade.Kill();
    if (directionalLight)
        sunFade = Tween::Field(*directionalLight, directionalLight->intensity, intensity, kSunFadeSeconds);
}

void SkyboxChanger::ShowDrops(bool shown) {
    if (rainDropsAnimator) rainDropsAnimator->SetInteger(kDropsParameter, shown ? 1 : 0);
    if (!WipersOnButton) return;
    Transform& control = WipersOnButton->GetTransform();
    control.Children().at(0)->Owner().SetActive(shown);
    auto& pulse = WipersOnButton->Require<TweenAnimation>();
    if (shown) return pulse.Play();
    // Pausing can catch the pulse at any size, so the scale is put back to 1.
    pulse.Pause();
    control.SetLocalScale(Vec3(1));
}

}  // namespace Vrell
