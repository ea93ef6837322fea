#pragma once

#include "engine/scene/Component.h"

namespace Vrell::UI {

/// Runs the first scene: the loading view, the intro panel, the app-open ad and then the menu.
class StartingSceneTransitions : public Engine::Component {
public:
    // Seconds of game time, one after the other.
    float timeBeforeIntro = 5;
    float timeBeforeAd = 5;
    float timeBeforeMainMenu = 10;

    static void ApplyTargetFrameRate();
    Engine::Routine TransitionSequence();
    /// Ends the sequence and asks for the menu, unless it has already done so.
    void SkipToMenu();

protected:
    void OnFirstFrame() override;

private:
    void ShowIntro() const;

    Engine::RoutineHandle sequence;
};

/// Switches its object off a while after its first frame, once.
class AutoCloseLoadingView : public Engine::Component {
public:
    float autoCloseDelay = 2;  ///< Seconds of real time.

protected:
    void OnFirstFrame() override { StartRoutine(Close()); }

private:
    Engine::Routine Close();
};

}  // namespace Vrell::UI
