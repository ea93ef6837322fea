#pragma once

#include "engine/core/Signal.h"
#include "game/views/VrellAnimatedView.h"

namespace Vrell::UI {

/// Introduces the game until its time is up or the player skips it. It finishes once, either way.
class IntroPanelGameInfoUI : public VrellAnimatedView {
public:
    float introDuration = 5;  ///< Seconds of game time.
    Engine::Signal<> onIntroFinished;
    Engine::Signal<> onIntroSkipped;

    void OnPushed() override;

    /// Starts its time.
    void Setup(float duration);
    void CloseIntroPanel();
    void SkipIntro();
};

}  // namespace Vrell::UI
