#pragma once

#include <functional>
#include <vector>

#include "game/mission/PausingView.h"

namespace Vrell::UI::GamePlay {

/// The stars of a finished level, and the way on.
class LevelClearUI : public PausingView {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> starObjects;  ///< First to last.
    Engine::Ref<Engine::Button> nextLevelButton;

    /// Right after the push. The callback may be empty.
    void Setup(int earnedStars, std::function<void()> nextLevelCallback);
    /// After the mode's last level it leads to the menu.
    void NextLevel();

protected:
    std::string StateName() const override { return "LEVEL_CLEAR"; }
    void SetupCallbacks() override;

private:
    std::function<void()> onNextLevelAction;
};

}  // namespace Vrell::UI::GamePlay
