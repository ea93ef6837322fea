#pragma once

#include <memory>

#include "content/missions/LevelPlan.h"
#include "engine/render/Sprite.h"

namespace Vrell::Content {

/// A map of the way through the level, for its tile. It is drawn when it is first shown.
std::shared_ptr<Engine::Sprite> LevelPicture(const LevelPlan& plan);

}  // namespace Vrell::Content
