#pragma once

#include "game/mission/PausingView.h"

namespace Vrell::UI::GamePlay {

/// Offers to repair a destroyed vehicle. Declining fails the mission.
class ContinueWithRewardUI : public PausingView {
public:
    Engine::Ref<Engine::Button> continueButton;
    Engine::Ref<Engine::Button> noThanksButton;

    void OnContinueClicked();
    void OnNoThanksClicked();

protected:
    std::string StateName() const override { return "REVIVE_MENU"; }
    void SetupCallbacks() override;
};

}  // namespace Vrell::UI::GamePlay
