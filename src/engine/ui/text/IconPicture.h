#pragma once

#include <string_view>

#include "engine/render/Bitmap.h"

namespace Engine {

/// A glyph of the icon font, given as UTF-8, in white on a clear square of so many pixels.
Bitmap IconPicture(std::string_view glyph, int side);

}  // namespace Engine
