#pragma once

#include "game/mission/PausingView.h"

namespace Vrell::UI::GamePlay {

/// Shown when a mission fails. It is left only by a restart or for the menu.
class GameOverUI : public PausingView {
protected:
    std::string StateName() const override { return "GAME_OVER"; }
};

}  // namespace Vrell::UI::GamePlay
