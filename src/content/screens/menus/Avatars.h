#pragma once

#include <memory>

#include "game/events/SpriteSet.h"

namespace Vrell::Content {

/// The round portraits that a player chooses from. The profile stores an index, so add new ones at the end.
std::shared_ptr<SpriteSet> Avatars();

}  // namespace Vrell::Content
