/*
 * Keeps the hit count of the player's vehicle and broadcasts it on every change. Hits arrive from
 * the event hub, and a count at the limit sends the destroyed event back through the same hub,
 * where this class's own subscription freezes the controls. A repair resets the count and
 * unfreezes them.
 */
#include "game/vehicles/VehicleDamageController.h"

#include "engine/core/Log.h"
#include "engine/physics/Collision.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/events/GameEventSystem.h"

using namespace Engine;
using Vrell::UI::GameEventSystem;

namespace Vrell {
namespace {

void SetControl(bool on) {
    CarController* vehicle = PlayerVehicles::Active();
    if (!vehicle) return;
    vehicle->canControl = on;
    Log::Info("[VehicleDamageController] {} Vehicle Controls.", on ? "Unfroze" : "Froze");
}

}  // namespace

void VehicleDamageController::hitCount() {
    SetHits(hitCounter + 1);
    // Listeners have the new total before the destroyed event. With `maxHits` 8, the 8th hit
    // triggers it, and so does each further hit until the count falls.
    if (hitCounter < maxHits) return;
    Log::Info("[VehicleDamageController] hitCounter ({}) reached maxHits ({})! Triggering vehicle destroyed flow.",
              hitCounter, maxHits);
    GameEventSystem::TriggerVehicleDestroyed();
}

void VehicleDamageController::BonusHealth() {
    // With `maxHits` 8, 1 hit becomes 0, 9 become 7 and 12 become 8. The inner `max` keeps the
    // upper bound from falling below 0, for which `std::clamp` is undefined.
    SetHits(std::clamp(hitCounter - 2, 0, std::max(maxHits, 0)));
}

void VehicleDamageController::FreezeControls() {
    SetControl(false);
}

void VehicleDamageController::UnfreezeControls() {
    SetControl(true);
}

void VehicleDamageController::OnEnable() {
    GameEventSystem::OnVehicleHit.Subscribe(this, &VehicleDamageController::HandleOnVehicleHit);
    GameEventSystem::OnVehicleRepaired.Subscribe(this, &VehicleDamageController::resetHits);
    GameEventSystem::OnVehicleDestroyed.Subscribe(this, &VehicleDamageController::FreezeControls);
    GameEventSystem::OnVehicleRepaired.Subscribe(this, &VehicleDamageController::UnfreezeControls);
}

void VehicleDamageController::OnDisable() {
    GameEventSystem::OnVehicleHit.UnsubscribeAll(this);
    // Covers both repair subscriptions, the reset and the unfreezing.
    GameEventSystem::OnVehicleRepaired.UnsubscribeAll(this);
    GameEventSystem::OnVehicleDestroyed.UnsubscribeAll(this);
}

void VehicleDamageController::SetHits(int hits) {
    hitCounter = hits;
    GameEventSystem::TriggerVehicleDamageChanged(hitCounter, maxHits);
}

}  // namespace Vrell
