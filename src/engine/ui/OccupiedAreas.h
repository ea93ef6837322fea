#pragma once

#include <vector>

#include "engine/ui/Canvas.h"

namespace Engine {

/// Where the foremost screens show a control or a text, in screen pixels: what something that floats above them must
/// keep clear of. Its own canvas is left out, and so are controls that take up most of the screen, such as backdrops.
std::vector<Rect> OccupiedAreas(const Canvas& own);

}  // namespace Engine
