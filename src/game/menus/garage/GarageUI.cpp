/*
 * Runs the garage screen: it shows the current vehicle, steps through the carousel, sells vehicles
 * and leads on to upgrading, customizing or playing. RefreshUI reads stats and ownership afresh,
 * and runs on a push, on a return to the foreground and after a change of vehicle or a purchase.
 * The ways out store the vehicle on show as the selection before anything else. Upgrading and
 * customizing then announce themselves and move on at once, while playing first waits behind a
 * loading view.
 */
#include "game/menus/garage/GarageUI.h"

#include "engine/core/Log.h"
#include "game/events/GameEventSystem.h"
#include "game/menus/OptionalParts.h"
#include "game/menus/customization/CustomizationsManager.h"
#include "game/menus/garage/CarDataManager.h"
#include "game/menus/garage/GarageVehicleManager.h"
#include "game/menus/garage/UpgradeUI.h"
#include "game/menus/levels/ModeSelectionUI.h"
#include "game/profile/SaveManager.h"
#include "game/views/ViewStack.h"
#include "game/views/covers/SwipeTransitionManager.h"
#include "game/views/loading/LoadingManager.h"
#include "game/views/modal/ModalWindow.h"

using namespace Engine;

namespace Vrell::UI {
namespace {

constexpr float kCurtainSeconds = 0.1f;
constexpr int kCustomizationSceneIndex = 6;

bool IsOwned() {
    return SaveManager::GetVehicleData(GarageVehicleManager::CurrentId()).isUnlocked;
}

void StoreSelection() {
    // Without a catalogue the stored selection stays as it was.
    if (!VehicleDatabase::Instance()) return;
    SaveManager::Data().selectedVehicleIndex = GarageVehicleManager::CurrentId();
    SaveManager::Save();
}

}  // namespace

void GarageUI::SetupButtonCallbacks() {
    Parts::Bind(leftArrowButton, this, &GarageUI::CycleLeft);
    Parts::Bind(rightArrowButton, this, &GarageUI::CycleRight);
    Parts::Bind(buyButton, this, &GarageUI::PurchaseVehicle);
    Parts::Bind(upgradeButton, this, &GarageUI::NavigateToUpgrade);
    Parts::Bind(customizeButton, this, &GarageUI::NavigateToCustomize);
    Parts::Bind(playButton, this, &GarageUI::NavigateToModeSelection);
}

void GarageUI::OnPushed() {
    VrellAnimatedView::OnPushed();
    RefreshUI();
}

void GarageUI::OnBecomeForeground() {
    VrellAnimatedView::OnBecomeForeground();
    // A view that lay on top, such as the upgrade panel, may have changed the stages, so the bars
    // are read again.
    RefreshUI();
    GameEventSystem::TriggerStateChanged("GARAGE");
}

void GarageUI::RefreshUI() {
    const auto stats = CarDataManager::GetActiveVehicleStats();
    // With no such vehicle in the catalogue, the widgets keep what they showed before.
    if (!stats) return;
    Parts::SetText(vehicleNameText, stats->displayName);
    Parts::SetFill(powerFillBar, stats->powerCurrent);
    Parts::SetFill(powerMaxFillBar, stats->powerMax);
    Parts::SetFill(handlingFillBar, stats->handlingCurrent);
    Parts::SetFill(handlingMaxFillBar, stats->handlingMax);
    Parts::SetFill(brakesFillBar, stats->brakesCurrent);
    Parts::SetFill(brakesMaxFillBar, stats->brakesMax);

    // The record decides, not the stats: the first vehicle too has to be taken.
    const bool owned = IsOwned();
    Parts::SetText(priceText, owned ? "VEHICLE UNLOCKED" : Parts::WithSeparators(stats->price));
    Parts::SetShown(buyButton, !owned);
    for (const Button* button : {playButton, upgradeButton, customizeButton}) Parts::SetShown(button, owned);
}

void GarageUI::Cycle(bool forwards) {
    GarageVehicleManager* showroom = GarageVehicleManager::Instance();
    if (!VehicleDatabase::Instance() || !showroom) return;
    // The transition is optional; without its manager the vehicles simply change.
    if (auto* covers = SwipeTransitionManager::Instance()) covers->Play<CurtainPullEffect>(kCurtainSeconds);
    if (forwards) {
        showroom->NextVehicle();
    } else {
        showroom->PreviousVehicle();
    }
    // The counter has moved by now, so the refresh shows the new vehicle, and listeners to the
    // event and the signal find the screen up to date.
    RefreshUI();
    GameEventSystem::TriggerVehicleChanged();
    onVehicleChanged.Raise();
}

void GarageUI::PurchaseVehicle() {
    const auto vehicle = GarageVehicleManager::CurrentProfile();
    // An owned vehicle stops here, so a repeated call cannot charge for it twice.
    if (!vehicle || IsOwned()) return;
    if (SaveManager::Data().cash < vehicle->vehiclePrice) return RefusePurchase();
    // The unlock comes first so that the save inside TrySpendCoins writes it together with the new
    // balance. The balance was checked above, which is why the result of the payment is not looked
    // at.
    SaveManager::UnlockVehicle(GarageVehicleManager::CurrentId());
    CarDataManager::TrySpendCoins(vehicle->vehiclePrice);
    Log::Info("[GarageUI] Successfully unlocked vehicle: {}", vehicle->vehicleName);
    RefreshUI();
    GameEventSystem::TriggerVehiclePurchased();
    onVehiclePurchased.Raise();
}

// Only tells the player and the listeners; neither the balance nor the vehicle's record changes.
void GarageUI::RefusePurchase() {
    Log::Warning("[GarageUI] Insufficient coin balance to buy this car.");
    ToastModalWindow::Create(true)
        .SetHeader("Not enough cash!")
        .SetBody("You don't have enough cash to buy this vehicle.")
        .Show();
    GameEventSystem::TriggerInsufficientFunds();
    onInsufficientFunds.Raise();
}

void GarageUI::NavigateToUpgrade() {
    StoreSelection();
    GameEventSystem::TriggerNavigateToUpgrade();
    onNavigateToUpgrade.Raise();
    // Outside a stack, only the event and the signal go out.
    if (isInStack()) parentStack()->Push<UpgradeUI>();
}

void GarageUI::NavigateToCustomize() {
    Log::Info("[GarageUI] Customization initiated.");
    StoreSelection();
    GameEventSystem::TriggerNavigateToCustomize();
    onNavigateToCustomize.Raise();
    // The same screen is reached in two ways: as a view on top of the garage, or, where the garage
    // is not on a stack, by loading a scene.
    if (isInStack()) {
        parentStack()->Push<CustomizationsManager>();
    } else {
        LoadingManager::StartLoading(kCustomizationSceneIndex, true);
    }
}

void GarageUI::NavigateToModeSelection() {
    StoreSelection();
    // The cast drops any fraction, so the loading view and the routine's wait are given the same
    // number only for whole seconds, such as the default 3.
    LoadingManager::ScenelessLoading(static_cast<int>(loadingDelay));
    StartRoutine(MoveOnAfterLoading());
}

/// On the loading view's clock. Game time falls behind it in slow frames, and would leave the garage open in between.
Routine GarageUI::MoveOnAfterLoading() {
    co_await RealSeconds(loadingDelay);
    NowMoveToModeSelection();
}

// The selection is not stored here; NavigateToModeSelection did that before the wait.
void GarageUI::NowMoveToModeSelection() {
    GameEventSystem::TriggerNavigateToPlay();
    onNavigateToPlay.Raise();
    if (isInStack()) parentStack()->Push<ModeSelectionUI>();
}

}  // namespace Vrell::UI
