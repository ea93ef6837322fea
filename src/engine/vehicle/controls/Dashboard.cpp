/*
 * Ties dashboard widgets to whichever vehicle is active, looking it up afresh on each call so that
 * a change of vehicle needs no rewiring. Requests go out as flags on the vehicle's input, while
 * the display is read back from the vehicle itself and so follows changes made by other means.
 * With no active vehicle, the gear button and the readout leave the display as it was.
 */
#include "engine/vehicle/controls/Dashboard.h"

#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "engine/vehicle/VehicleSettings.h"

namespace Engine {
namespace {

std::string GearName(int gear) {
    if (gear == Gearbox::kReverse) return "R";
    return gear == Gearbox::kNeutral ? "N" : std::to_string(gear);
}

}  // namespace

void DashboardGearButton::ChangeGear() {
    CarController* vehicle = PlayerVehicles::Active();
    if (!vehicle) return;
    // Both flags are written together, so a new choice also withdraws the opposite one if that is
    // still set.
    vehicle->input.selectDrive = gearDirection == Direction::Drive;
    vehicle->input.selectReverse = gearDirection == Direction::Reverse;
}

void DashboardGearButton::Toggle() {
    const CarController* vehicle = PlayerVehicles::Active();
    gearDirection = vehicle && vehicle->IsReversing() ? Direction::Drive : Direction::Reverse;
    ChangeGear();
}

void DashboardGearButton::OnFrame() {
    const CarController* vehicle = PlayerVehicles::Active();
    if (!vehicle || vehicle->Direction() == shownDirection) return;
    shownDirection = vehicle->Direction();
    // Everything except reversing, neutral included, is reported as Drive.
    directionChanged.Raise(vehicle->IsReversing() ? Direction::Reverse : Direction::Drive);
}

void VehicleReadout::OnFrame() {
    const CarController* vehicle = PlayerVehicles::Active();
    if (!vehicle) return;
    if (speedText) speedText->SetText(std::to_string(std::lround(vehicle->Speed())));
    if (gearText) gearText->SetText(GearName(vehicle->Gear()));
    // In steps, so that an idling engine does not rebuild the picture in every frame.
    if (revsFill) revsFill->SetFillAmount(std::round(100 * vehicle->Rpm() / vehicle->maxRpm) / 100);
}

void ControllerTypeSwitch::OnFrame() {
    const bool touch = VehicleSettings::Get().controllerType == ControllerType::Mobile;
    if (touchOnly) touchOnly->SetActive(touch);
    if (keyboardOnly) keyboardOnly->SetActive(!touch);
}

}  // namespace Engine
