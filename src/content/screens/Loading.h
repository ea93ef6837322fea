#pragma once

#include "content/theme/Widget.h"

namespace Vrell::Content {

/// The game's emblem and name.
Widget<Engine::ColumnLayout> Logo(Box parent);

void RegisterLoadingView();

}  // namespace Vrell::Content
