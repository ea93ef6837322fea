/*
 * Turns the hub's requests into lamps, dashboard icons and wiper animation. An indicator request
 * ends in `Select`, which stores the state and shows the icon at once, while repeated calls of
 * `IndicatorFunction` make lamps and icon blink. The brake and reverse lamps need no request, as
 * `OnFrame` reads them from the vehicle. Subscriptions last from `OnEnable` to `OnDisable`.
 */
#include "game/vehicles/LightController.h"

#include "engine/motion/Animator.h"
#include "engine/vehicle/CarController.h"
#include "game/events/GameEventSystem.h"

using namespace Engine;
using Vrell::UI::GameEventSystem;

namespace Vrell {
namespace {

constexpr float kFirstBlinkSeconds = 1;
constexpr float kBlinkSeconds = 0.3f;

void Show(SceneObject* object, bool on) {
    if (object) object->SetActive(on);
}

void Show(const LightController::Lamps& lamps, bool on) {
    for (SceneObject* lamp : lamps) Show(lamp, on);
}

IndicatorState ForVehicle(bool left, bool right) {
    if (left) return right ? IndicatorState::All : IndicatorState::Left;
    return right ? IndicatorState::Right : IndicatorState::Off;
}

}  // namespace

void LightController::frontLightsToggle(bool isOn) {
    isLightOn = isOn;
    Show(frontLights, isOn);
    Show(FullLightsImage, isOn);
    if (carController) carController->headlightsOn = isOn;
}

void LightController::wiperController(bool val) {
    onOffWiper = val;
    if (WiperAnimator) WiperAnimator->SetInteger(kWiperParameter, val ? 1 : 0);
}

void LightController::IndicatorFunction() {
    // The first lamp of the leading side is the memory of the blink: whatever it shows now, lamps
    // and icon get the opposite. With the hazard lights both sides follow the left one, so they
    // stay in step. An empty list counts as dark each time, which would leave the icon lit without
    // blinking.
    const Lamps& leading = isLeft ? leftInd : rightInd;
    const bool wasDark = leading.empty() || !leading.front()->IsActiveInHierarchy();
    ShowIndicators(wasDark, wasDark);
}

bool LightController::CheckDashboardImages() const {
    return LeftIndImage && RightIndImage && DoubleIndImage && FullLightsImage;
}

void LightController::OnCreate() {
    _instance = this;
    carController = GetComponent<CarController>();
}

void LightController::OnEnable() {
    GameEventSystem::OnIndicatorLeft.Subscribe(this, &LightController::leftIndOn);
    GameEventSystem::OnIndicatorRight.Subscribe(this, &LightController::rightIndOn);
    GameEventSystem::OnIndicatorDouble.Subscribe(this, &LightController::doubleIndicators);
    GameEventSystem::OnIndicatorsOff.Subscribe(this, &LightController::turnIndicatorsOff);
    GameEventSystem::OnHeadlightsToggled.Subscribe(this, &LightController::frontLightsToggle);
    GameEventSystem::OnWiperToggled.Subscribe(this, &LightController::wiperController);
}

void LightController::OnFirstFrame() {
    // The lamps change every 0.3 s after the first second, so one full blink takes 0.6 s.
    CallRepeating("IndicatorFunction", &LightController::IndicatorFunction, kFirstBlinkSeconds, kBlinkSeconds);
}

void LightController::OnFrame() {
    if (!carController) return;
    Show(ReverseLights, carController->IsReversing());
    Show(BrakeLights, !carController->IsReversing() && carController->BrakeInput() > 0);
}

void LightController::OnDisable() {
    // Mirrors the list in `OnEnable`; a signal missing here would still reach the component while
    // it is disabled.
    GameEventSystem::OnIndicatorLeft.UnsubscribeAll(this);
    GameEventSystem::OnIndicatorRight.UnsubscribeAll(this);
    GameEventSystem::OnIndicatorDouble.UnsubscribeAll(this);
    GameEventSystem::OnIndicatorsOff.UnsubscribeAll(this);
    GameEventSystem::OnHeadlightsToggled.UnsubscribeAll(this);
    GameEventSystem::OnWiperToggled.UnsubscribeAll(this);
}

void LightController::Select(IndState state) {
    indicatorState = state;
    // The hazard state sets both flags and so lights both sides, while the icons compare the state
    // itself and show just the double one.
    isLeft = state == IndState::LeftInd || state == IndState::DoubleInd;
    isRight = state == IndState::RightInd || state == IndState::DoubleInd;
    // The icon answers at once; the lamps wait for the next blink.
    ShowIndicators(false, true);
    // A control layout that is shown later reads its toggles from the vehicle.
    if (carController) carController->indicators = ForVehicle(isLeft, isRight);
}

void LightController::ShowIndicators(bool lampsLit, bool iconLit) {
    Show(leftInd, lampsLit && isLeft);
    Show(rightInd, lampsLit && isRight);
    Show(LeftIndImage, iconLit && indicatorState == IndState::LeftInd);
    Show(RightIndImage, iconLit && indicatorState == IndState::RightInd);
    Show(DoubleIndImage, iconLit && indicatorState == IndState::DoubleInd);
}

}  // namespace Vrell
