#include "game/menus/rewards/VehicleLevelBasedUnlockView.h"

#include <fmt/format.h>

#include "game/menus/rewards/VehicleLevelBasedUnlockController.h"

using namespace Engine;

namespace Vrell::UI {

void VehicleLevelBasedUnlockView::Init(VehicleLevelBasedUnlockController& ctrl) {
    const auto bind = [&ctrl](Button* button, void (VehicleLevelBasedUnlockController::*handler)()) {
        if (!button) return;
        button->onClick.ClearSubscribers();
        button->onClick.Subscribe(&ctrl, handler);
    };
    bind(extraPercentButton, &VehicleLevelBasedUnlockController::OnExtraFillAdClicked);
    bind(continueButton, &VehicleLevelBasedUnlockController::GotoNextLevel);
    ctrl.OnViewPushed();
}

void VehicleLevelBasedUnlockView::ResetUI() {
    ShowExtraButton(false);
    if (continueButton) continueButton->Owner().SetActive(false);
}

void VehicleLevelBasedUnlockView::ShowContinueState() {
    if (continueButton) continueButton->Owner().SetActive(true);
}

void VehicleLevelBasedUnlockView::ShowExtraButton(bool show) {
    if (extraPercentButton) extraPercentButton->Owner().SetActive(show);
}

void VehicleLevelBasedUnlockView::UpdateProgressUI(int displayPercent) {
    if (fillPercentageText) fillPercentageText->SetText(fmt::format("{}%", displayPercent));
    if (fillImage) fillImage->SetFillAmount(static_cast<float>(displayPercent) / 100);
}

}  // namespace Vrell::UI
