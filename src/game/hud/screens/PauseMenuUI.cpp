/*
 * Wires two buttons to the view stack: resuming restores normal time and pops this view, while the
 * settings go on top of it and leave time alone.
 */
#include "game/hud/screens/PauseMenuUI.h"

#include "engine/scene/Time.h"
#include "game/menus/settings/SettingsUI.h"
#include "game/views/ViewStack.h"

using namespace Engine;

namespace Vrell::UI::GamePlay {

void PauseMenuUI::ResumeGame() {
    // Comes before the stack check, so time runs again even for a view outside a stack.
    Time::SetScale(1);
    if (isInStack()) parentStack()->PopInstant();
}

void PauseMenuUI::OpenSettings() {
    if (isInStack()) parentStack()->Push<SettingsUI>();
}

void PauseMenuUI::SetupCallbacks() {
    PausingView::SetupCallbacks();
    if (resumeButton) resumeButton->onClick.Subscribe(this, &PauseMenuUI::ResumeGame);
    if (settingsButton) settingsButton->onClick.Subscribe(this, &PauseMenuUI::OpenSettings);
}

}  // namespace Vrell::UI::GamePlay
