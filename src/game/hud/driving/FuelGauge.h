#pragma once

#include "engine/ui/Image.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicles.h"

namespace Vrell::UI::GamePlay::HUD {

/// Shows how full the tank of the player's vehicle is.
class FuelGauge : public Engine::Component {
public:
    Engine::Ref<Engine::Image> fillImage;

protected:
    void OnFrame() override {
        const Engine::CarController* vehicle = Engine::PlayerVehicles::Active();
        if (vehicle && fillImage) fillImage->SetFillAmount(vehicle->fuel / vehicle->fuelCapacity);
    }
};

}  // namespace Vrell::UI::GamePlay::HUD
