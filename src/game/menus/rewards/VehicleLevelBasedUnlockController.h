#pragma once

#include "game/menus/rewards/VehicleLevelBasedUnlockView.h"

namespace Vrell::UI {

/// Between two levels, opens a garage door a little further on the first locked vehicle, which is the player's once the
/// door is up. A rewarded ad opens it further still.
class VehicleLevelBasedUnlockController : public Engine::Component {
public:
    float fillAnimSpeed = 0.05f;  ///< Seconds of real time for each percentage point.
    int percentsToExtraFill = 10;
    float popupDelay = 1;  ///< Seconds of real time before the vehicle appears and the fill begins.
    Engine::Ref<Engine::Transform> vehicleSpawnContainer;
    Engine::Ref<Engine::SceneObject> doorObject;  ///< Required. It opens by shrinking along its own Z.
    Engine::Signal<> onUnlockComplete;

    void BootSequence();
    void OnViewPushed();
    void OnExtraFillAdClicked();
    void RewardExtraFill();
    /// Plays the active mode's next level, or goes to the menu when there is none.
    void GotoNextLevel();

protected:
    /// Keeps the points that the meter has not got round to.
    void OnDestroy() override;

private:
    Engine::Routine DelayedPopupRoutine(float delay);
    void StartUnlockSequence();
    /// Also notes the first locked vehicle.
    bool AreAllVehiclesUnlocked();
    void SpawnLockedVehicle();
    Engine::Routine FillRoutine(int amountToFill);
    void AddWaitingPoints();
    void ShowProgress(int percent);
    void UnlockCar();

    Engine::Ref<VehicleLevelBasedUnlockView> unlockView;
    Engine::Ref<Engine::SceneObject> spawnedVehicleInstance;
    int lockedCarIndex = -1;
    bool isFilling = false;
    bool hasUnlocked = false;
    int fillingPoints = 0;
    int waitingPoints = 0;  ///< Earned during a fill, and added after it.
};

}  // namespace Vrell::UI
