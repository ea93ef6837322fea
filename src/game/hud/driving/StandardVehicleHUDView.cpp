/*
 * Keeps one driving layout visible and in step with the vehicle, while its switches raise events
 * instead of changing the vehicle directly. OnCreate binds every layout that is set, so a change
 * of setting only has to swap panels and refresh the new one through SyncToggleStates. The layouts
 * share one set of state flags: the handlers write them on input, and the refresh updates them
 * from the vehicle and the event hub before drawing the switches. OnFrame polls the engine and
 * repeats the refresh when it differs from its flag.
 */
#include "game/hud/driving/StandardVehicleHUDView.h"

#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/events/GameEventSystem.h"
#include "game/vehicles/VehicleDamageController.h"

using namespace Engine;

namespace Vrell::UI::GamePlay::HUD {

namespace {

// Sets a switch silently, so that a refresh does not run its handler and raise an event as if the
// player had pressed it.
void Show(Toggle* toggle, bool isOn) {
    if (toggle) toggle->SetOnWithoutNotify(isOn);
}

}  // namespace

void StandardVehicleHUDView::OnCreate() {
    for (const HUDPanelControls* layout : Layouts()) {
        if (layout) BindControls(*layout);
    }
    VehicleSettings::layoutChanged.Subscribe(this, &StandardVehicleHUDView::HandleMobileControllerChanged);
}

void StandardVehicleHUDView::OnFirstFrame() {
    HandleMobileControllerChanged(VehicleSettings::Get().Layout());
}

void StandardVehicleHUDView::OnFrame() {
    if (healthFillImage) {
        if (const auto* damage = VehicleDamageController::Instance()) healthFillImage->SetFillAmount(damage->Health());
    }
    // The engine also stops by itself, and refuses to start without fuel.
    const CarController* vehicle = PlayerVehicles::Active();
    // The refresh copies the engine's state into isEngineOn, which ends the mismatch, so it does
    // not run on every frame.
    if (activeHUDLayout && vehicle && vehicle->IsEngineRunning() != isEngineOn) SyncToggleStates(*activeHUDLayout);
}

void StandardVehicleHUDView::OnDestroy() {
    // The settings event is not tied to this view's lifetime, so the subscription has to be
    // removed by hand.
    VehicleSettings::layoutChanged.UnsubscribeAll(this);
}

std::array<HUDPanelControls*, 4> StandardVehicleHUDView::Layouts() const {
    return {touchScreenHUDLayout, gyroHUDLayout, steeringWheelHUDLayout, joystickHUDLayout};
}

void StandardVehicleHUDView::BindControls(const HUDPanelControls& layout) {
    using Self = StandardVehicleHUDView;
    const auto bind = [this](Toggle* toggle, void (Self::*handler)(bool), ToggleGroup* group = nullptr) {
        if (!toggle) return;
        toggle->onValueChanged.Subscribe(this, handler);
        if (group) toggle->SetGroup(group);
    };
    bind(layout.toggleEngineToggle, &Self::OnEngineToggled);
    bind(layout.toggleHeadlightsToggle, &Self::OnHeadlightsToggled);
    bind(layout.toggleWipersToggle, &Self::OnWipersToggled);
    bind(layout.leftIndicatorToggle, &Self::OnLeftIndicatorToggled, layout.indicatorToggleGroup);
    bind(layout.rightIndicatorToggle, &Self::OnRightIndicatorToggled, layout.indicatorToggleGroup);
    bind(layout.doubleIndicatorToggle, &Self::OnDoubleIndicatorToggled, layout.indicatorToggleGroup);
    if (layout.hornButton) layout.hornButton->onClick.Subscribe(&OnHornClicked);
    Show(layout.seatbeltToggle, GameEventSystem::IsSeatbeltOn());
    bind(layout.seatbeltToggle, &Self::OnSeatbeltToggled);
}

void StandardVehicleHUDView::HandleMobileControllerChanged(MobileLayout controller) {
    const auto layouts = Layouts();
    // All panels are hidden before one is shown, so a panel object that two layouts share still
    // ends up visible.
    for (const HUDPanelControls* layout : layouts) {
        if (layout) layout->Panel().SetActive(false);
    }
    // The setting serves as an index into Layouts(): 2 picks the steering wheel, while 4 or more
    // leaves no layout active.
    const auto index = static_cast<std::size_t>(controller);
    activeHUDLayout = index < layouts.size() ? layouts[index] : nullptr;
    if (!activeHUDLayout) return;
    activeHUDLayout->Panel().SetActive(true);
    SyncToggleStates(*activeHUDLayout);
}

void StandardVehicleHUDView::SyncToggleStates(const HUDPanelControls& layout) {
    // Without an active vehicle these flags keep their last values, and the switches show those.
    if (const CarController* vehicle = PlayerVehicles::Active()) {
        isEngineOn = vehicle->IsEngineRunning();
        isHeadlightsOn = vehicle->headlightsOn;
        isLeftIndicatorOn = vehicle->indicators == IndicatorState::Left;
        isRightIndicatorOn = vehicle->indicators == IndicatorState::Right;
        isDoubleIndicatorOn = vehicle->indicators == IndicatorState::All;
    }
    isSeatbeltOn = GameEventSystem::IsSeatbeltOn();
    Show(layout.toggleEngineToggle, isEngineOn);
    Show(layout.leftIndicatorToggle, isLeftIndicatorOn);
    Show(layout.rightIndicatorToggle, isRightIndicatorOn);
    Show(layout.doubleIndicatorToggle, isDoubleIndicatorOn);
    Show(layout.toggleHeadlightsToggle, isHeadlightsOn);
    // The wipers are not read from the vehicle. Their flag holds the last choice made on any
    // layout, which carries it over to the next one.
    Show(layout.toggleWipersToggle, isWipersOn);
    Show(layout.seatbeltToggle, isSeatbeltOn);
}

void StandardVehicleHUDView::OnEngineToggled(bool isOn) {
    isEngineOn = isOn;
    // The event carries no state, unlike that of the headlights, so the flag is only an
    // expectation until OnFrame compares it with the engine.
    GameEventSystem::TriggerEngineToggled();
}

void StandardVehicleHUDView::OnLeftIndicatorToggled(bool isOn) {
    OnIndicatorToggled(isLeftIndicatorOn, isOn, &GameEventSystem::TriggerIndicatorLeft);
}

void StandardVehicleHUDView::OnRightIndicatorToggled(bool isOn) {
    OnIndicatorToggled(isRightIndicatorOn, isOn, &GameEventSystem::TriggerIndicatorRight);
}

void StandardVehicleHUDView::OnDoubleIndicatorToggled(bool isOn) {
    OnIndicatorToggled(isDoubleIndicatorOn, isOn, &GameEventSystem::TriggerIndicatorDouble);
}

/// A toggle that goes off because another of its group came on announces nothing.
void StandardVehicleHUDView::OnIndicatorToggled(bool& flag, bool isOn, void (*announce)()) {
    const ToggleGroup* group = activeHUDLayout ? activeHUDLayout->indicatorToggleGroup.Get() : nullptr;
    // Going from left to right brings two calls. Left going off while right is on merely clears
    // its own flag; right coming on clears all three, sets its own and announces. Only a switch
    // going off with none left on in the group counts as all off.
    const bool allOff = !isOn && group && !group->AnyToggleOn();
    if (isOn || allOff) isLeftIndicatorOn = isRightIndicatorOn = isDoubleIndicatorOn = false;
    // The reference points at one of the three flags cleared above, so it must be set after them.
    flag = isOn;
    if (isOn) announce();
    if (allOff) GameEventSystem::TriggerIndicatorsOff();
}

void StandardVehicleHUDView::OnHeadlightsToggled(bool isOn) {
    isHeadlightsOn = isOn;
    GameEventSystem::TriggerHeadlightsToggled(isOn);
}

void StandardVehicleHUDView::OnWipersToggled(bool isOn) {
    isWipersOn = isOn;
    GameEventSystem::TriggerWiperToggled(isOn);
}

void StandardVehicleHUDView::OnSeatbeltToggled(bool isOn) {
    isSeatbeltOn = isOn;
    GameEventSystem::TriggerSeatbeltStateChanged(isOn);
}

void StandardVehicleHUDView::OnHornClicked() {
    GameEventSystem::TriggerHornPressed();
}

}  // namespace Vrell::UI::GamePlay::HUD
