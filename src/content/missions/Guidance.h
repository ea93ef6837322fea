#pragma once

#include "engine/core/Color.h"

namespace Vrell::Content {

constexpr Engine::Color kGuideColor = Engine::Color::Hex(0x4FD2FF);  ///< Of whatever shows the way,
constexpr Engine::Color kGoalColor = Engine::Color::Hex(0x3DD68C);   ///< and of where it ends.

/// Of the marks that hang in the air, which would block the view of a camera overhead.
constexpr int kGuideLayer = 8;

/// For the game scene's builder: the guidance line, the pointer arrow over the cab, and the minimap with its path.
void BuildGuidance();

}  // namespace Vrell::Content
