/*
 * Switches lamps late in the frame, from the vehicle's own brake and direction, or on a trailer by
 * copying the tractor's lamps.
 */
#include "engine/vehicle/VehicleLamps.h"

#include "engine/vehicle/Trailer.h"

namespace Engine {

void VehicleLamps::OnLateFrame() {
    if (!automatic) return;
    if (const auto* trailer = GetComponent<Trailer>()) {
        Repeat(trailer->Tractor() ? trailer->Tractor()->GetComponent<VehicleLamps>() : nullptr);
    } else if (const auto* vehicle = GetComponent<CarController>()) {
        if (brake) brake->SetActive(vehicle->BrakeInput() > 0);
        if (reverse) reverse->SetActive(vehicle->IsReversing());
    }
}

void VehicleLamps::Repeat(const VehicleLamps* leader) {
    for (const auto lamp : {&VehicleLamps::marker, &VehicleLamps::tail, &VehicleLamps::brake, &VehicleLamps::reverse,
                            &VehicleLamps::leftIndicator, &VehicleLamps::rightIndicator}) {
        // Copies the tractor lamp's own switch, whatever worked it; where the tractor lacks that
        // lamp, or there is no tractor, the trailer's goes out.
        const SceneObject* model = leader ? (leader->*lamp).Get() : nullptr;
        if (SceneObject* own = this->*lamp) own->SetActive(model && model->IsActiveSelf());
    }
}

}  // namespace Engine
