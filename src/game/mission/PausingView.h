#pragma once

#include <string>

#include "engine/ui/widgets/Button.h"
#include "game/views/VrellAnimatedView.h"

namespace Vrell::UI::GamePlay {

/// Base of the screens that stop game time while they show. Whatever leads back to play starts it again.
class PausingView : public VrellAnimatedView {
public:
    // Either may be left out.
    Engine::Ref<Engine::Button> restartButton;
    Engine::Ref<Engine::Button> menuButton;

    void OnPushed() override;

    /// Loads the game scene again, which plays the profile's mode and level.
    static void RestartGame();
    static void GoToMainMenu();

protected:
    /// What the hub is told when the view above this one has been popped.
    virtual std::string StateName() const = 0;
    /// Subscribes to the buttons, on creation. An override calls this one too.
    virtual void SetupCallbacks();

    void OnCreate() override { SetupCallbacks(); }
    void OnBecomeForeground() override;
};

}  // namespace Vrell::UI::GamePlay
