/*
 * Draws the meter and passes its two buttons' clicks to the controller, which decides when each
 * button shows.
 */
#include "game/menus/rewards/VehicleLevelBasedUnlockView.h"

#include <fmt/format.h>

#include "game/menus/OptionalParts.h"
#include "game/menus/rewards/VehicleLevelBasedUnlockController.h"

namespace Vrell::UI {

void VehicleLevelBasedUnlockView::Init(VehicleLevelBasedUnlockController& ctrl) {
    Parts::Bind(extraPercentButton, &ctrl, &VehicleLevelBasedUnlockController::OnExtraFillAdClicked);
    Parts::Bind(continueButton, &ctrl, &VehicleLevelBasedUnlockController::GotoNextLevel);
    // Comes last, so the buttons are wired before the controller resets the view and starts its
    // timer. It calls back into this view through the controller's own reference, which must
    // already be set.
    ctrl.OnViewPushed();
}

void VehicleLevelBasedUnlockView::ResetUI() {
    ShowExtraButton(false);
    Parts::SetShown(continueButton, false);
}

void VehicleLevelBasedUnlockView::ShowContinueState() {
    Parts::SetShown(continueButton, true);
}

void VehicleLevelBasedUnlockView::ShowExtraButton(bool show) {
    Parts::SetShown(extraPercentButton, show);
}

void VehicleLevelBasedUnlockView::UpdateProgressUI(int displayPercent) {
    Parts::SetText(fillPercentageText, fmt::format("{}%", displayPercent));
    // The image takes a fraction: 40 becomes 0.4.
    Parts::SetFill(fillImage, static_cast<float>(displayPercent) / 100);
}

}  // namespace Vrell::UI
