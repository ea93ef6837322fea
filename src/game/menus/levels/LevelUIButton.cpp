/*
 * Fills in one level's tile from the values its list passes, and hands the click on without
 * knowing what it starts.
 */
#include "game/menus/levels/LevelUIButton.h"

#include <fmt/format.h>

#include "game/menus/OptionalParts.h"

using namespace Engine;

namespace Vrell::UI {

std::string LevelUIButton::NumberedName(int localIndex) {
    // Index 0 gives "Level 01" and index 99 gives "Level 100", as two digits are only the minimum.
    return fmt::format("Level {:02}", localIndex + 1);
}

void LevelUIButton::Setup(const std::string& levelName, ModeType /*mode*/, int localIndex, bool isUnlocked,
                          const LocalLevelSaveData* saveData, std::shared_ptr<Sprite> levelSprite,
                          std::function<void()> onClickAction) {
    Parts::SetText(levelNumberText, levelName.empty() ? NumberedName(localIndex) : levelName);
    Parts::SetInteractable(buttonComponent, isUnlocked);
    if (levelImage && levelSprite) levelImage->SetSprite(std::move(levelSprite));
    Parts::SetColor(levelImage, isUnlocked ? unlockedColor : lockedColor);
    if (group) group->alpha = isUnlocked ? 1 : 0.5f;

    const int achieved = saveData ? saveData->starsAchieved : 0;
    int index = 0;
    for (Image* star : starImages) {
        Parts::SetShown(star, isUnlocked);
        // The count advances even for a star that is missing, so the others keep their places.
        // With 2 achieved, indexes 0 and 1 are lit.
        Parts::SetColor(star, index++ < achieved ? starAchievedColor : starEmptyColor);
    }
    Parts::Bind(buttonComponent, this, std::move(onClickAction));
}

}  // namespace Vrell::UI
