#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/views/VrellAnimatedView.h"

namespace Vrell::UI {

/// Lets the player leaf through the catalogue and buy a vehicle, or take one that they own further.
class GarageUI : public VrellAnimatedView {
public:
    float loadingDelay = 3;  ///< Seconds of the loading view between Play and the choice of mode.

    Engine::Ref<Engine::Text> vehicleNameText;
    Engine::Ref<Engine::Text> priceText;
    Engine::Ref<Engine::Image> powerFillBar;
    Engine::Ref<Engine::Image> powerMaxFillBar;
    Engine::Ref<Engine::Image> handlingFillBar;
    Engine::Ref<Engine::Image> handlingMaxFillBar;
    Engine::Ref<Engine::Image> brakesFillBar;
    Engine::Ref<Engine::Image> brakesMaxFillBar;

    Engine::Ref<Engine::Button> leftArrowButton;
    Engine::Ref<Engine::Button> rightArrowButton;
    Engine::Ref<Engine::Button> buyButton;
    // These three show only for a vehicle that is owned.
    Engine::Ref<Engine::Button> upgradeButton;
    Engine::Ref<Engine::Button> customizeButton;
    Engine::Ref<Engine::Button> playButton;

    // Each follows its event on the hub.
    Engine::Signal<> onVehicleChanged;
    Engine::Signal<> onVehiclePurchased;
    Engine::Signal<> onInsufficientFunds;
    Engine::Signal<> onNavigateToUpgrade;
    Engine::Signal<> onNavigateToCustomize;
    Engine::Signal<> onNavigateToPlay;

    void OnPushed() override;

    void RefreshUI();
    void CycleLeft() { Cycle(false); }
    void CycleRight() { Cycle(true); }
    void PurchaseVehicle();

    // Only these store the vehicle on show as the player's selection.
    void NavigateToUpgrade();
    void NavigateToCustomize();
    void NavigateToModeSelection();

    void NowMoveToModeSelection();

protected:
    void OnCreate() override { SetupButtonCallbacks(); }
    void OnBecomeForeground() override;

private:
    void SetupButtonCallbacks();
    void Cycle(bool forwards);
    void RefusePurchase();
    Engine::Routine MoveOnAfterLoading();
};

}  // namespace Vrell::UI
