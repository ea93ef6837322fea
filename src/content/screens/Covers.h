#pragma once

#include "game/views/covers/SwipeTransitionManager.h"

namespace Vrell::Content {

/// The cover manager on a canvas of its own, with the artwork of all eight effects.
SwipeTransitionManager& BuildCovers();

}  // namespace Vrell::Content
