/*
 * The first frame goes one of two ways: the unlock sequence takes the scene over, or the main menu
 * is pushed and the showroom goes to the vehicle at its own counter.
 */
#include "game/menus/start/MenuSceneBootstrapper.h"

#include "engine/core/Log.h"
#include "game/menus/garage/GarageVehicleManager.h"
#include "game/menus/start/MainMenuUI.h"
#include "game/profile/SaveManager.h"
#include "game/views/GlobalViewStack.h"

using namespace Engine;

namespace Vrell::UI {

void MenuSceneBootstrapper::OnFirstFrame() {
    // A requested sequence that cannot start answers false, and the ordinary menu opens after all.
    if (SaveManager::Data().showRewardScreen && StartUnlockSequence()) return;
    if (GlobalViewStack* stack = GlobalViewStack::Instance()) ViewExtensions::Instant(stack->Push<MainMenuUI>());

    GarageVehicleManager* showroom = GarageVehicleManager::Instance();
    if (!showroom) return Log::Error("[MenuSceneBootstrapper] Could not find GarageVehicleManager in the scene!");
    showroom->GoToVehicle(showroom->counter);
}

bool MenuSceneBootstrapper::StartUnlockSequence() {
    // Cleared and saved before the sequence boots, so quitting halfway or lacking a controller
    // does not bring the request back at the next start.
    SaveManager::Data().showRewardScreen = false;
    SaveManager::Save();
    if (unlockController) {
        unlockController->BootSequence();
        return true;
    }
    Log::Error("[MenuSceneBootstrapper] Could not find VehicleLevelBasedUnlockController in the scene!");
    return false;
}

}  // namespace Vrell::UI
