#pragma once

#include "content/missions/LevelPlan.h"

namespace Vrell::Content {

/// `[three stars, two stars, failure]`: hits, or seconds in a stunt level.
void ReadLimits(const Engine::Json& value, LevelPlan& plan);

/// `[three stars, two stars]` in seconds, for a job that is rated by the clock instead of by its hits.
void ReadStarTimes(const Engine::Json& value, LevelPlan& plan);

}  // namespace Vrell::Content
