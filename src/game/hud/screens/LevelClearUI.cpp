#include "game/hud/screens/LevelClearUI.h"

#include "engine/scene/Time.h"
#include "game/profile/SaveManager.h"
#include "game/profile/Selection.h"

using namespace Engine;

namespace Vrell::UI::GamePlay {

void LevelClearUI::Setup(int earnedStars, std::function<void()> nextLevelCallback) {
    onNextLevelAction = std::move(nextLevelCallback);
    for (int i = 0; i < std::ssize(starObjects); ++i) {
        if (starObjects[i]) starObjects[i]->SetActive(i < earnedStars);
    }
}

void LevelClearUI::NextLevel() {
    Time::SetScale(1);
    if (onNextLevelAction) onNextLevelAction();
    const auto mode = Selection::Mode();
    ModeSaveData& progress = SaveManager::GetModeData(Selection::ActiveMode());
    if (!mode || progress.selectedLevel >= std::ssize(mode->levels) - 1) {
        GoToMainMenu();
        return;
    }
    ++progress.selectedLevel;
    // The load is asked for first, so that a profile that cannot be written does not keep the player here.
    RestartGame();
    SaveManager::Save();
}

void LevelClearUI::SetupCallbacks() {
    PausingView::SetupCallbacks();
    if (nextLevelButton) nextLevelButton->onClick.Subscribe(this, &LevelClearUI::NextLevel);
}

}  // namespace Vrell::UI::GamePlay
