#pragma once

#include "game/menus/rewards/VehicleLevelBasedUnlockController.h"

namespace Vrell::UI {

/// Opens the menu scene with the main menu and the saved vehicle.
class MenuSceneBootstrapper : public Engine::Component {
public:
    Engine::Ref<VehicleLevelBasedUnlockController> unlockController;  ///< Opens it instead, when the profile asks.

protected:
    void OnFirstFrame() override;

private:
    /// Answers whether the sequence has taken the scene over.
    bool StartUnlockSequence();
};

}  // namespace Vrell::UI
