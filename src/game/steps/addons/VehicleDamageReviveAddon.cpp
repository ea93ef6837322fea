/*
 * Turns the destruction of the vehicle into a delayed pause with an offer to continue, and lifts
 * the pause on repair. Both events arrive through `GameEventSystem` while the add-on is enabled.
 * `isWrecked` and `pendingOffer` are the shared state: one lets a single offer through for each
 * wreck, the other allows it to be called off.
 */
#include "game/steps/addons/VehicleDamageReviveAddon.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "game/events/GameEventSystem.h"
#include "game/hud/screens/ContinueWithRewardUI.h"
#include "game/vehicles/VehicleDamageController.h"
#include "game/views/GlobalViewStack.h"

using namespace Engine;
using namespace Vrell::UI;

namespace Vrell::LevelArchitecture::MissionSystem::Addons {

void VehicleDamageReviveAddon::OnMissionStart() {
    VehicleDamageController::Instance()->maxHits = maxHits;
}

void VehicleDamageReviveAddon::OnEnable() {
    GameEventSystem::OnVehicleDestroyed.Subscribe(this, &VehicleDamageReviveAddon::HandleOnVehicleDestroyed);
    GameEventSystem::OnVehicleRepaired.Subscribe(this, &VehicleDamageReviveAddon::HandleOnVehicleRepaired);
}

// Clearing the flag and stopping the routine lets a later enable start afresh, with no offer left
// over from before.
void VehicleDamageReviveAddon::OnDisable() {
    GameEventSystem::OnVehicleDestroyed.UnsubscribeAll(this);
    GameEventSystem::OnVehicleRepaired.UnsubscribeAll(this);
    isWrecked = false;
    pendingOffer.Stop();
}

void VehicleDamageReviveAddon::HandleOnVehicleDestroyed() {
    // `exchange` returns the old value, so only the first event since the last repair starts the
    // routine.
    if (!std::exchange(isWrecked, true)) pendingOffer = StartRoutine(VehicleDestroyedRoutine());
}

void VehicleDamageReviveAddon::HandleOnVehicleRepaired() {
    Log::Info("[VehicleDamageReviveAddon] Vehicle repaired. Resuming game.");
    isWrecked = false;
    // A repair may come during the delay; without this the routine would pause the game
    // afterwards.
    pendingOffer.Stop();
    Time::SetScale(1);
}

Routine VehicleDamageReviveAddon::VehicleDestroyedRoutine() {
    Log::Info(
        "[VehicleDamageReviveAddon] Vehicle destroyed on mission '{}'. Waiting {} seconds before pausing and opening "
        "Revive UI.",
        Name(), reviveUIDelay);
    co_await Seconds(reviveUIDelay);
    // Must follow the wait: that runs on game time, which stands still at scale 0.
    Time::SetScale(0);
    if (auto* screens = GlobalViewStack::Instance())
        ViewExtensions::Instant(screens->Push<GamePlay::ContinueWithRewardUI>());
}

}  // namespace Vrell::LevelArchitecture::MissionSystem::Addons
