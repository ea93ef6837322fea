#pragma once

#include "content/missions/LevelPlan.h"

namespace Vrell::Content {

/// Check posts and pickups along the level's way. A post's object lies in its lane, and looks the way of it.
void ReadRoadside(const Engine::Json& items, LevelPlan& plan);

}  // namespace Vrell::Content
