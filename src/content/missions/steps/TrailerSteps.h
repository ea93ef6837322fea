#pragma once

#include "content/missions/LevelPlan.h"

namespace Vrell::Content {

/// Backing under a trailer that waits in the yard.
void ReadCouple(const Engine::Json& step, LevelPlan& plan);
/// Stopping, leaving the trailer on its legs, and pulling clear of it.
void ReadUncouple(const Engine::Json& step, LevelPlan& plan);

}  // namespace Vrell::Content
