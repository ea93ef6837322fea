/*
 * Keeps the gear displays and controls in step with the vehicle settings. One component polls a
 * text label and drives an animator from it, one turns clicks and an event into drive or reverse,
 * and one activates the control that fits the current settings.
 */
#include "game/vehicles/gears/GearControls.h"

#include "engine/vehicle/PlayerVehicles.h"
#include "engine/vehicle/VehicleSettings.h"

using namespace Engine;

namespace Vrell {

void GearboxController::OnFrame() {
    // Acts only on a change. As `lastCheck` starts false, a start with manual gears leaves the
    // canvas group as it was built.
    if (const bool automatic = VehicleSettings::Get().automaticGears; automatic != lastCheck) {
        canvasGroup->interactable = !automatic;
        canvasGroup->alpha = automatic ? 0 : 1;
        lastCheck = automatic;
    }

    const std::string& label = gearLabel->GetText();
    // Neutral is not stored in `oldNum`, so going from 3 through N back to 3 sets nothing anew.
    if (label == oldNum || label == "N") return;
    constexpr std::string_view kLabels = "R1234567";
    // The position is the number: "R" gives 0 and "3" gives 3. The length test rejects text such
    // as "12", which is found at 1, and an empty label, which is found at 0.
    if (const auto number = kLabels.find(label); label.size() == 1 && number != std::string_view::npos)
        animatorController->SetInteger("GearNumber", static_cast<int>(number));
    oldNum = label;
}

void GearButton::OnEventRaised() {
    GameEventListenerMB::OnEventRaised();
    CallLater("ShowForward", &GearButton::ShowForward, 0.05f);
}

void GearButton::OnEnable() {
    VehicleSettings::Get().autoReverse = false;
    GameEventListenerMB::OnEnable();
}

void GearButton::Show(bool forward) {
    isForward = forward;
    if (scrollbar) scrollbar->SetValue(forward ? 0 : 1);
    button->gearDirection = forward ? DashboardGearButton::Direction::Drive : DashboardGearButton::Direction::Reverse;
    // Takes no argument, so the direction has to be set before it.
    button->ChangeGear();
    if (GearNo) GearNo->SetText(forward ? "D" : "R");
}

void GearControlSwitch::OnFrame() {
    const VehicleSettings& settings = VehicleSettings::Get();
    if (settings.automaticGears) return Show(settings.autoReverse ? automatic : semiAutomatic);
    // Without a vehicle nothing is wanted and all three are switched off.
    Show(PlayerVehicles::Active() ? manual.Get() : nullptr);
}

void GearControlSwitch::Show(const SceneObject* wanted) const {
    for (SceneObject* control : {automatic, semiAutomatic, manual}) {
        // A null `wanted` equals no existing control, which is how `OnDisable` turns them all off.
        if (control) control->SetActive(control == wanted);
    }
}

}  // namespace Vrell
