#pragma once

#include "content/missions/LevelPlan.h"

namespace Vrell::Content {

/// Filling the trailer at a silo, which the player works with a slider.
void ReadFill(const Engine::Json& step, LevelPlan& plan);
/// Emptying it on a tipping platform, which the player works with the hold button.
void ReadTip(const Engine::Json& step, LevelPlan& plan);

}  // namespace Vrell::Content
