/*
 * Declares the view that sells vehicle upgrades, along with two components that draw a stat, one
 * with a price and a button and one for display only. Both components are handed finished figures
 * through a single update method, so they hold widgets but no vehicle data. The three public
 * upgrade methods of the view differ only in the key they pass to one private method, which gives
 * every stat the same path.
 */
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/views/VrellAnimatedView.h"

namespace Vrell::UI {

/// One stat's row on the upgrade screen.
class UpgradeableButton : public Engine::Component {
public:
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::Image> currentFill;
    Engine::Ref<Engine::Image> nextFill;
    Engine::Ref<Engine::Image> maxFill;
    std::vector<Engine::Ref<Engine::SceneObject>> stageIndicators;  ///< One shows for each stage that is bought.
    Engine::Ref<Engine::SceneObject> selectedOutline;
    Engine::Ref<Engine::Button> interactButton;

    void UpdateUI(std::string_view displayName, int cost, float current, float next, float max, int currentStage);
    void SetSelected(bool isSelected);
    void BindClick(std::function<void()> action);
};

/// Shows a stat without offering it.
class UpgradeableWidget : public Engine::Component {
public:
    Engine::Ref<Engine::Text> nameText;
    Engine::Ref<Engine::Text> amountText;
    Engine::Ref<Engine::Image> currentFillImage;
    Engine::Ref<Engine::Image> nextFillImage;
    Engine::Ref<Engine::Image> upgradeableMaxFillImage;

    // Takes the amount as ready text, so its format is the caller's choice, while `UpdateUI` is
    // given the cost as a number. Both texts are borrowed for the call and must be copied if they
    // are to be kept.
    void UpdateWidget(std::string_view statName, std::string_view statAmountText, float currentPercent,
                      float nextPercent, float maxPercent);
};

/// Sells the next stage of power, handling and brakes for the vehicle on show.
class UpgradeUI : public VrellAnimatedView {
public:
    Engine::Ref<UpgradeableButton> powerUpgradeButton;
    Engine::Ref<UpgradeableButton> handlingUpgradeButton;
    Engine::Ref<UpgradeableButton> brakesUpgradeButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Signal<> onUpgraded;
    Engine::Signal<> onClosed;

    void OnPushed() override;

    void RefreshUpgradeUI();
    void UpgradePower() { Upgrade("power"); }
    void UpgradeHandling() { Upgrade("handling"); }
    void UpgradeBrakes() { Upgrade("brakes"); }
    void ClosePanel();

protected:
    void OnCreate() override { SetupButtonCallbacks(); }
    void OnBecomeForeground() override;

private:
    void SetupButtonCallbacks();
    // `stat` is one of the literals passed above, so the view stays valid for the life of the
    // program.
    void Upgrade(std::string_view stat);
};

}  // namespace Vrell::UI
