#pragma once

#include "content/theme/Widget.h"

namespace Vrell::Content {

/// The game's badge beside its name: about four times as wide as it is high.
Widget<Engine::RowLayout> Logo(Box parent, float height = 256);

}  // namespace Vrell::Content
