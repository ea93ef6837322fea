#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/profile/PlayerData.h"

namespace Vrell::UI {

/// The tile of one level. A locked one is grey, has no stars and cannot be pressed.
class LevelUIButton : public Engine::Component {
public:
    Engine::Ref<Engine::Text> levelNumberText;
    Engine::Ref<Engine::Image> levelImage;
    Engine::Ref<Engine::CanvasGroup> group;
    std::vector<Engine::Ref<Engine::Image>> starImages;
    Engine::Ref<Engine::Button> buttonComponent;

    Engine::Color starAchievedColor{1, 235.0f / 255, 4.0f / 255, 1};
    Engine::Color starEmptyColor{0.2f, 0.2f, 0.2f, 1};
    Engine::Color lockedColor{0.5f, 0.5f, 0.5f, 1};
    Engine::Color unlockedColor = Engine::kWhite;

    /// As in "Level 01".
    static std::string NumberedName(int localIndex);

    /// A level without a name is shown by its number, and one without a picture keeps the template's.
    void Setup(const std::string& levelName, ModeType mode, int localIndex, bool isUnlocked,
               const LocalLevelSaveData* saveData, std::shared_ptr<Engine::Sprite> levelSprite,
               std::function<void()> onClickAction);
};

}  // namespace Vrell::UI
