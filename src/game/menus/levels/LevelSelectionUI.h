#pragma once

#include <memory>
#include <vector>

#include "engine/ui/widgets/Slider.h"
#include "game/catalogue/LevelDataset.h"
#include "game/events/SpriteSet.h"
#include "game/views/VrellAnimatedView.h"

namespace Vrell::UI {

/// Shows the end of a level list, and then scrolls back to where the player has got.
class FocusOnSelectedLevel : public Engine::Component {
public:
    Engine::Ref<Engine::Scrollbar> myScrollBar;  ///< 0 is the first level.
    int myTotalLevels = 0;                       ///< Not read: `FocusOnLevel` is given the count.

    void FocusOnLevel(int levelsCleared, int totalLevels);
    static void playLevelsSliderAnimation(int levelsCleared, int totalLevels, Engine::Scrollbar& slider);
};

/// The levels of one mode, as tiles. Those up to the highest unlocked one start the game.
class LevelSelectionUI : public VrellAnimatedView {
public:
    Engine::Template levelButtonTemplate;  ///< Carries a `LevelUIButton`.
    Engine::Ref<Engine::Transform> buttonsParent;
    Engine::Ref<FocusOnSelectedLevel> scrollFocuser;  ///< Optional.
    std::shared_ptr<LevelDataset> levelDataset;
    std::shared_ptr<SpriteSet> levelSprites;  ///< A level without a picture gets one of these at random.

    Engine::Signal<ModeType> onListBuilt;
    Engine::Signal<ModeType, int> onLevelLaunched;

    /// Pushes the list of that mode, if there is a stack.
    static void Open(ViewStack* stack, ModeType mode);

    /// Shows the career until `Setup` says otherwise.
    void OnPushed() override;

    void Setup(ModeType modeType);
    void LaunchLevel(ModeType modeName, int localIndex);
    void ClearContainer();

protected:
    void OnBecomeForeground() override;

private:
    void AddTile(const LevelData& level, ModeType mode, int index, bool isUnlocked);
    std::shared_ptr<Engine::Sprite> PictureOf(const LevelData& level) const;

    std::vector<Engine::Ref<Engine::SceneObject>> spawnedButtons;
};

}  // namespace Vrell::UI
