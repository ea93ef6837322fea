/*
 * Draws the upgrade rows for the current vehicle and handles buying and closing. RefreshUpgradeUI
 * takes values and prices from CarDataManager and stages from the save record, and hands them to
 * the rows. Upgrade leaves the price check and the payment to CarDataManager, and only a success
 * leads to a redraw and a signal.
 */
#include "game/menus/garage/UpgradeUI.h"

#include "game/events/GameEventSystem.h"
#include "game/menus/OptionalParts.h"
#include "game/menus/garage/CarDataManager.h"
#include "game/menus/garage/GarageVehicleManager.h"
#include "game/profile/SaveManager.h"

using namespace Engine;

namespace Vrell::UI {

void UpgradeableButton::UpdateUI(std::string_view displayName, int cost, float current, float next, float max,
                                 int currentStage) {
    Parts::SetText(nameText, displayName);
    // Any stat without a further price reads "MAXED", which includes one whose price list ends
    // before the last stage.
    Parts::SetText(priceText, cost == CarDataManager::kNotForSale ? "MAXED" : Parts::WithSeparators(cost));
    Parts::SetFill(currentFill, current);
    Parts::SetFill(nextFill, next);
    Parts::SetFill(maxFill, max);
    int stage = 0;
    // Indicators are counted from 0, so stage 2 lights the first two and hides the third. The
    // count also advances for an empty slot, so later indicators keep their place.
    for (SceneObject* pip : stageIndicators) Parts::SetShown(pip, stage++ < currentStage);
}

void UpgradeableButton::SetSelected(bool isSelected) {
    Parts::SetShown(selectedOutline, isSelected);
}

void UpgradeableButton::BindClick(std::function<void()> action) {
    Parts::Bind(interactButton, this, std::move(action));
}

void UpgradeableWidget::UpdateWidget(std::string_view statName, std::string_view statAmountText, float currentPercent,
                                     float nextPercent, float maxPercent) {
    Parts::SetText(nameText, statName);
    Parts::SetText(amountText, statAmountText);
    Parts::SetFill(currentFillImage, currentPercent);
    Parts::SetFill(nextFillImage, nextPercent);
    Parts::SetFill(upgradeableMaxFillImage, maxPercent);
}

void UpgradeUI::SetupButtonCallbacks() {
    if (powerUpgradeButton) powerUpgradeButton->BindClick([this] { UpgradePower(); });
    if (handlingUpgradeButton) handlingUpgradeButton->BindClick([this] { UpgradeHandling(); });
    if (brakesUpgradeButton) brakesUpgradeButton->BindClick([this] { UpgradeBrakes(); });
    Parts::Bind(closeButton, this, &UpgradeUI::ClosePanel);
}

void UpgradeUI::OnPushed() {
    VrellAnimatedView::OnPushed();
    RefreshUpgradeUI();
}

void UpgradeUI::OnBecomeForeground() {
    VrellAnimatedView::OnBecomeForeground();
    GameEventSystem::TriggerStateChanged("UPGRADE");
}

void UpgradeUI::RefreshUpgradeUI() {
    const CarDataManager* economy = CarDataManager::Instance();
    const auto stats = CarDataManager::GetActiveVehicleStats();
    // Without the economy or a catalogue entry, the rows keep their earlier contents.
    if (!economy || !stats) return;
    // The label doubles as the key for the price. FindStat ignores letter case, so "POWER" finds
    // the power costs, but a reworded or translated label would find nothing and the row would
    // read "MAXED".
    const auto show = [&](UpgradeableButton* row, const char* stat, float current, float next, float max, int stage) {
        if (row) row->UpdateUI(stat, economy->GetUpgradeCost(stat), current, next, max, stage);
    };
    const VehicleSaveData& record = SaveManager::GetVehicleData(GarageVehicleManager::CurrentId());
    show(powerUpgradeButton, "POWER", stats->powerCurrent, stats->powerNext, stats->powerMax, record.powerStage);
    show(handlingUpgradeButton, "HANDLING", stats->handlingCurrent, stats->handlingNext, stats->handlingMax,
         record.handlingStage);
    show(brakesUpgradeButton, "BRAKES", stats->brakesCurrent, stats->brakesNext, stats->brakesMax, record.brakesStage);
}

void UpgradeUI::Upgrade(std::string_view stat) {
    const CarDataManager* economy = CarDataManager::Instance();
    // A refusal covers an unknown stat, the last stage and too few coins. CarDataManager has
    // already told the player about missing coins, so nothing more is shown here.
    if (!economy || !economy->UpgradeStat(stat)) return;
    // The rows are redrawn first, so whoever hears the event or the signal finds the new stage on
    // screen.
    RefreshUpgradeUI();
    GameEventSystem::TriggerVehicleUpgraded();
    onUpgraded.Raise();
}

void UpgradeUI::ClosePanel() {
    // Listeners are told before the pop, while the panel is still in its stack. Outside a stack,
    // the announcement is all that happens.
    GameEventSystem::TriggerUpgradePanelClosed();
    onClosed.Raise();
    if (isInStack()) PopMe();
}

}  // namespace Vrell::UI
