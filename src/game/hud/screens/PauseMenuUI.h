/*
 * Declares a pausing view with two optional buttons, whose handlers are public and so can also be
 * called without a click.
 */
#pragma once

#include "game/mission/PausingView.h"

namespace Vrell::UI::GamePlay {

class PauseMenuUI : public PausingView {
public:
    Engine::Ref<Engine::Button> resumeButton;
    Engine::Ref<Engine::Button> settingsButton;

    void ResumeGame();
    void OpenSettings();

protected:
    std::string StateName() const override { return "PAUSE_MENU"; }
    void SetupCallbacks() override;
};

}  // namespace Vrell::UI::GamePlay
