#pragma once

#include "content/theme/Widget.h"
#include "engine/render/Bitmap.h"

namespace Vrell::Content {

/// The game's badge beside its name: about four times as wide as it is high.
Widget<Engine::RowLayout> Logo(Box parent, float height = 256);

/// The badge alone, `size` pixels square, as the desktop shows the game.
Engine::Bitmap LogoBadge(int size);

}  // namespace Vrell::Content
