/*
 * Runs the unlock meter shown between levels. `BootSequence` pushes the view, whose `Init` wires
 * the buttons and calls back into `OnViewPushed`; after a delay the first locked vehicle is found
 * and spawned, and `FillRoutine` moves the meter and the door together. Points reach the profile
 * when a fill ends, not step by step, so `isFilling`, `fillingPoints` and `waitingPoints` track
 * what is still unsaved. Points from a rewarded ad join the same path, and wait if a fill is
 * running.
 */
#include "game/menus/rewards/VehicleLevelBasedUnlockController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/catalogue/OJX.h"
#include "game/events/GameEventSystem.h"
#include "game/profile/SaveManager.h"
#include "game/profile/Selection.h"
#include "game/services/ads/ZoldAdCaller.h"
#include "game/views/GlobalViewStack.h"
#include "game/views/loading/LoadingManager.h"

using namespace Engine;
using Quen::AdsImplementation::ZoldAdCaller;

namespace Vrell::UI {
namespace {

constexpr int kFull = 100;
constexpr int kPointsPerVisit = 10;
constexpr const char* kExtraFilledKey = "isExtraFilled";

int SavedPercentPlus(int points) {
    // Points beyond a full meter are dropped: 95 plus 10 gives 100. Passing 0 reads the saved
    // value, held to the range 0 to 100.
    return std::clamp(SaturatingAdd(SaveManager::Data().unlockPercent, points), 0, kFull);
}

void SavePercent(int percent) {
    SaveManager::Data().unlockPercent = percent;
    SaveManager::Save();
}

/// For points that there is no meter left to show: the next visit starts from them.
void KeepForNextVisit(int points) {
    // May leave the meter at 100. The next visit's fill then starts and ends at 100, takes a
    // single step and unlocks the vehicle.
    SavePercent(SavedPercentPlus(points));
}

}  // namespace

void VehicleLevelBasedUnlockController::BootSequence() {
    auto* stack = GlobalViewStack::Instance();
    unlockView = stack ? ViewExtensions::Instant(stack->Push<VehicleLevelBasedUnlockView>()) : nullptr;
    if (!unlockView) return Log::Error("[VehicleLevelBasedUnlockController] View reference is missing!");
    // `unlockView` has to be assigned by now, because `Init` calls `OnViewPushed`, which uses it
    // straight away.
    unlockView->Init(*this);
    doorObject->SetActive(true);
}

void VehicleLevelBasedUnlockController::OnViewPushed() {
    if (spawnedVehicleInstance) spawnedVehicleInstance->Destroy();
    hasUnlocked = false;
    unlockView->ResetUI();
    ShowProgress(SavedPercentPlus(0));
    StartRoutine(DelayedPopupRoutine(popupDelay));
}

Routine VehicleLevelBasedUnlockController::DelayedPopupRoutine(float delay) {
    co_await RealSeconds(delay);
    StartUnlockSequence();
}

bool VehicleLevelBasedUnlockController::AreAllVehiclesUnlocked() {
    const auto catalogue = VehicleDatabase::Instance();
    // Without a catalogue the loop does not run and the answer is true, so the sequence goes to
    // the continue button and `SpawnLockedVehicle` is not reached.
    for (int id = 0; catalogue && id < std::ssize(catalogue->allVehicles); ++id) {
        if (SaveManager::GetVehicleData(id).isUnlocked) continue;
        lockedCarIndex = id;
        return false;
    }
    return true;
}

void VehicleLevelBasedUnlockController::StartUnlockSequence() {
    Log::Info("[VehicleUnlock] StartUnlockSequence called.");
    if (AreAllVehiclesUnlocked()) {
        Log::Info("[VehicleUnlock] All vehicles are unlocked. Showing continue state.");
        return unlockView->ShowContinueState();
    }
    Log::Info("[VehicleUnlock] Not all vehicles unlocked. First locked car index: {}", lockedCarIndex);
    SpawnLockedVehicle();
    // Does not depend on the spawn: if the model could not be shown, the visit still earns its
    // points.
    if (!isFilling) StartRoutine(FillRoutine(kPointsPerVisit));
}

void VehicleLevelBasedUnlockController::SpawnLockedVehicle() {
    const auto vehicle = VehicleDatabase::Instance()->GetVehicle(lockedCarIndex);
    if (!vehicle) {
        return Log::Warning(
            "[VehicleUnlock] FAILED TO SPAWN: VehicleDatabase is null, or lockedCarIndex is out of bounds!");
    }
    Log::Info("[VehicleUnlock] Found the locked car's profile. menuTemplate: {}, vehicleSpawnContainer: {}",
              vehicle->menuTemplate ? "Valid" : "NULL", vehicleSpawnContainer ? "Valid" : "NULL");
    if (!vehicle->menuTemplate || !vehicleSpawnContainer) {
        return Log::Warning(
            "[VehicleUnlock] FAILED TO SPAWN: Either menuTemplate or vehicleSpawnContainer is missing!");
    }
    Transform& container = *vehicleSpawnContainer;
    spawnedVehicleInstance = vehicle->menuTemplate.Instantiate(container.Position(), container.Rotation(), &container);
    Log::Info("[VehicleUnlock] Successfully instantiated locked truck!");
}

Routine VehicleLevelBasedUnlockController::FillRoutine(int amountToFill) {
    isFilling = true;
    fillingPoints = amountToFill;
    const int target = SavedPercentPlus(amountToFill);
    // Starts at the saved value itself, so going from 30 to 40 takes 11 steps, about 0.55 seconds
    // at the default speed. The extra button is offered below 100 and hidden on the step that
    // reaches it.
    for (int percent = SavedPercentPlus(0); percent <= target; ++percent) {
        co_await RealSeconds(fillAnimSpeed);
        ShowProgress(percent);
        if (unlockView) unlockView->ShowExtraButton(percent < kFull);
    }
    // Cleared before `AddWaitingPoints`, which returns at once while a fill is marked as running.
    isFilling = false;
    if (unlockView) unlockView->ShowContinueState();
    // Must precede `AddWaitingPoints`, since a follow-up fill takes its start and target from the
    // saved percentage.
    target == kFull ? UnlockCar() : SavePercent(target);
    AddWaitingPoints();
}

void VehicleLevelBasedUnlockController::AddWaitingPoints() {
    if (isFilling || waitingPoints == 0) return;
    const int points = std::exchange(waitingPoints, 0);
    // The unlock has just reset the saved meter to 0, so 10 waiting points become a head start of
    // 10 rather than a second fill on this visit.
    if (hasUnlocked) return KeepForNextVisit(points);
    StartRoutine(FillRoutine(points));
}

void VehicleLevelBasedUnlockController::OnDestroy() {
    // A fill saves nothing until it ends, so its whole amount is still owed, however far the meter
    // has moved. Cut off during a 10-point fill with 10 more waiting, 20 are kept. `fillingPoints`
    // holds its old value after a fill, hence the test of `isFilling`.
    const int unsaved = waitingPoints + (isFilling ? fillingPoints : 0);
    if (unsaved > 0) KeepForNextVisit(unsaved);
}

void VehicleLevelBasedUnlockController::ShowProgress(int percent) {
    if (unlockView) unlockView->UpdateProgressUI(percent);
    // At 40 percent the door keeps 0.6 of its depth, and at 100 it is flat.
    doorObject->GetTransform().SetLocalScale({1, 1, 1 - static_cast<float>(percent) / kFull});
}

void VehicleLevelBasedUnlockController::UnlockCar() {
    hasUnlocked = true;
    onUnlockComplete.Raise();
    // Reset first, so that one write holds both: a full meter beside the unlock would give the next vehicle away.
    SaveManager::Data().unlockPercent = 0;
    SaveManager::UnlockVehicle(lockedCarIndex);
    GameEventSystem::TriggerStateChanged("VEHICLE_UNLOCKED");
}

void VehicleLevelBasedUnlockController::OnExtraFillAdClicked() {
    // The controller may be gone when the reward comes. The points are therefore copied into the
    // callback, which can bank them in the profile without it.
    ZoldAdCaller::ShowRewardedAd([self = Ref(this), points = percentsToExtraFill] {
        if (self) return self->RewardExtraFill();
        SaveManager::SetInt(kExtraFilledKey, 1);
        KeepForNextVisit(points);
    });
}

void VehicleLevelBasedUnlockController::RewardExtraFill() {
    if (unlockView) unlockView->ShowExtraButton(false);
    SaveManager::SetInt(kExtraFilledKey, 1);
    waitingPoints += percentsToExtraFill;
    AddWaitingPoints();
}

void VehicleLevelBasedUnlockController::GotoNextLevel() {
    const int next = SaturatingAdd(Selection::LevelIndex(), 1);
    const auto mode = Selection::Mode();
    if (!mode || !mode->GetLevel(next)) return LoadingManager::StartLoading(OJX::MAINMENU_INDEX, false);

    ModeSaveData& record = SaveManager::GetModeData(Selection::ActiveMode());
    record.selectedLevel = next;
    // Replaying an early level must not take progress back: with 7 unlocked, moving on to 5
    // selects 5 and leaves 7 as the highest.
    record.highestUnlockedLevelIndex = std::max(record.highestUnlockedLevelIndex, next);
    SaveManager::Save();
    // Either stored value being 1 spares the player this ad; `kExtraFilledKey` is set when a
    // rewarded ad has paid out.
    if (SaveManager::GetInt("isOpenedBox") != 1 && SaveManager::GetInt(kExtraFilledKey) != 1) ZoldAdCaller::ShowIntAd();
    LoadingManager::StartLoading(OJX::CAREER_GAMESCENE_INDEX, false);
}

}  // namespace Vrell::UI
