#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/ui/Rect.h"

namespace Engine {

/// The names by which styles and markup find the fonts.
namespace Fonts {
constexpr const char* kHeading = "RobotoCondensed-Bold";
constexpr const char* kBody = "Inter-Regular";
constexpr const char* kBodyBold = "Inter-SemiBold";
constexpr const char* kIcons = "MaterialIcons";
}  // namespace Fonts

/// What becomes of a text that is too large for its rectangle.
enum class TextOverflow {
    Spill,
    Ellipsis,
    Shrink  ///< Down to `minSize`, and then an ellipsis.
};

struct TextStyle {
    std::string font = Fonts::kBody;
    float size = 26;  ///< The em, in the rectangle's units.
    Align align = Align::Left;
    bool wrap = true;
    TextOverflow overflow = TextOverflow::Spill;
    float minSize = 12;
    bool upperCase = false;
    float letterSpacing = 0;  ///< In ems.
    float lineSpacing = 1;    ///< A factor on the usual 1.2 ems.
    /// Obeys <b>, <color=#RRGGBB> or #RRGGBBAA, <size=30> or 80%, <font="Name">, their closing tags and <br>. Any
    /// other tag shows as typed. Switch it off for whatever a player typed.
    bool richText = true;

    Color shadowColor = kClear;
    Vec2 shadowOffset{0, -0.06f};  ///< In ems.
    float shadowBlur = 0.1f;       ///< In ems.

    bool operator==(const TextStyle&) const = default;
};

}  // namespace Engine
