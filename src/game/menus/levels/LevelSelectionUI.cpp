/*
 * Builds the list of level tiles for one mode and starts the level whose tile is pressed. `Setup`
 * clears the old tiles, looks the mode up in the dataset, adds a tile for each level and then
 * moves the scroll bar. A tile's click comes back to `LaunchLevel`, which records the choice in
 * the save data before loading begins. `spawnedButtons` holds the tiles in between, and whether it
 * is empty tells `OnPushed` if a list still has to be built.
 */
#include "game/menus/levels/LevelSelectionUI.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/UiTween.h"
#include "game/catalogue/OJX.h"
#include "game/events/GameEventSystem.h"
#include "game/menus/levels/LevelUIButton.h"
#include "game/profile/SaveManager.h"
#include "game/views/ViewStack.h"
#include "game/views/loading/LoadingManager.h"

using namespace Engine;

namespace Vrell::UI {
namespace {

constexpr int kLevelsOnFirstPage = 5;
constexpr float kFocusDelay = 0.8f;

/// Hidden at once, or it would hold its place in the list until the end of the frame.
void Discard(SceneObject& object) {
    object.SetActive(false);
    object.Destroy();
}

}  // namespace

void FocusOnSelectedLevel::FocusOnLevel(int levelsCleared, int totalLevels) {
    if (myScrollBar) playLevelsSliderAnimation(levelsCleared, totalLevels, *myScrollBar);
}

void FocusOnSelectedLevel::playLevelsSliderAnimation(int levelsCleared, int totalLevels, Scrollbar& slider) {
    const float share = InverseLerp(0, static_cast<float>(totalLevels), static_cast<float>(levelsCleared));
    // With 12 of 20 the target is 0.6. With 3 of 20 it is 0 rather than 0.15, since those levels
    // already show at the start of the list.
    const float target = levelsCleared >= kLevelsOnFirstPage ? share : 0;
    Tween::KillAll(slider);  // Those of the list that this one replaces.
    UiTween::Slide(slider, 1, 0);
    // The time equals the distance, so the speed is the same for any target: back to 0.6 takes 0.4
    // seconds, back to 0 a whole one.
    UiTween::Slide(slider, target, 1 - target).SetDelay(kFocusDelay).SetEase(Ease::InBack);
}

void LevelSelectionUI::Open(ViewStack* stack, ModeType mode) {
    if (auto* list = stack ? stack->Push<LevelSelectionUI>() : nullptr) list->Setup(mode);
}

void LevelSelectionUI::OnPushed() {
    VrellAnimatedView::OnPushed();
    // A list that was set up before this call is kept. One set up afterwards replaces the career,
    // as `Setup` clears first.
    if (spawnedButtons.empty()) Setup(ModeType::Career);
}

void LevelSelectionUI::OnBecomeForeground() {
    VrellAnimatedView::OnBecomeForeground();
    GameEventSystem::TriggerStateChanged("LEVELSELECTION");
}

void LevelSelectionUI::Setup(ModeType modeType) {
    // Comes before the checks, so that a failed lookup leaves an empty list and not the tiles of
    // the previous mode.
    ClearContainer();
    if (!levelDataset) return Log::Error("[LevelSelectionUI] Missing levelDataset reference! Cannot build levels.");
    const auto mode = levelDataset->GetMode(modeType);
    if (!mode)
        return Log::Error("[LevelSelectionUI] ModeProfile for {} not found in LevelDataset.", ToString(modeType));

    // A zero-based index, not a count: 2 unlocks indexes 0, 1 and 2, which are numbered 01 to 03.
    const int highest = SaveManager::GetHighestUnlockedLevelLocal(static_cast<int>(modeType));
    const int count = static_cast<int>(mode->levels.size());
    for (int index = 0; index < count; ++index) {
        // Tested inside the loop, so a mode without levels reports nothing. A missing reference is
        // logged once, and the signal below is still raised.
        if (!levelButtonTemplate || !buttonsParent) {
            Log::Error("[LevelSelectionUI] Missing levelButtonTemplate or buttonsParent reference!");
            break;
        }
        AddTile(*mode->levels[index], modeType, index, index <= highest);
    }
    if (scrollFocuser) scrollFocuser->FocusOnLevel(highest, count);
    onListBuilt.Raise(modeType);
}

void LevelSelectionUI::AddTile(const LevelData& level, ModeType mode, int index, bool isUnlocked) {
    SceneObject& object = levelButtonTemplate.Instantiate(buttonsParent);
    object.name = LevelUIButton::NumberedName(index);
    // Recorded before the script is looked up, so that `ClearContainer` also removes a tile that
    // turns out to lack it.
    spawnedButtons.emplace_back(object);
    auto* tile = object.GetComponent<LevelUIButton>();
    if (!tile) return Log::Error("[LevelSelectionUI] LevelButton template is missing the LevelUIButton script!");
    tile->Setup(level.levelName, mode, index, isUnlocked,
                &SaveManager::GetLocalLevelData(static_cast<int>(mode), index), PictureOf(level),
                [this, mode, index] { LaunchLevel(mode, index); });
}

std::shared_ptr<Sprite> LevelSelectionUI::PictureOf(const LevelData& level) const {
    if (level.levelIcon || !levelSprites || levelSprites->Sprites.empty()) return level.levelIcon;
    return Random::Shared().Pick(levelSprites->Sprites);
}

void LevelSelectionUI::LaunchLevel(ModeType modeName, int localIndex) {
    Log::Info("[LevelSelectionUI] Loading {} - Local Level {}...", ToString(modeName), localIndex);
    SaveManager::GetModeData(modeName).selectedLevel = localIndex;
    SaveManager::Data().currentActiveModeId = static_cast<int>(modeName);
    SaveManager::Save();
    GameEventSystem::TriggerLevelLaunched(modeName, localIndex);
    onLevelLaunched.Raise(modeName, localIndex);
    LoadingManager::StartLoading(OJX::CAREER_GAMESCENE_INDEX, true);
}

void LevelSelectionUI::ClearContainer() {
    // The member is emptied before the first tile is discarded, so nothing called on the way finds
    // tiles that are going.
    for (SceneObject* tile : std::exchange(spawnedButtons, {})) {
        if (tile) Discard(*tile);
    }
    if (!buttonsParent) return;
    // Catches children that `AddTile` did not make, such as any placed in the scene beforehand.
    for (const Transform* child : buttonsParent->Children()) Discard(child->Owner());
}

}  // namespace Vrell::UI
