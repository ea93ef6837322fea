#pragma once

#include "content/missions/LevelPlan.h"

namespace Vrell::Content {

/// A step that races three trucks along the roads, from the junction at which the step before it ends.
void ReadRace(const Engine::Json& step, LevelPlan& plan);

}  // namespace Vrell::Content
