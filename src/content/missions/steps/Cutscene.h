#pragma once

#include "content/missions/LevelPlan.h"

namespace Vrell::Content {

/// A briefing that can be skipped: the camera circles the truck, and then rises over the way ahead as that is drawn.
void ReadCutscene(const Engine::Json& step, LevelPlan& plan);

}  // namespace Vrell::Content
