#pragma once

#include "content/missions/LevelPlan.h"

namespace Vrell::Content {

/// Traffic lights at the level's crossroads. Each head's object lies on its stop line, and looks the way of its lane.
void ReadLights(const Engine::Json& value, LevelPlan& plan);

}  // namespace Vrell::Content
