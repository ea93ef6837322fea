#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/text/Font.h"
#include "engine/ui/text/TextStyle.h"

namespace Engine {

/// How one character looks.
struct CharacterLook {
    const Font* font = nullptr;
    float size = 0;
    std::optional<Color> color;  ///< In place of the text's own, whose alpha still applies.

    bool operator==(const CharacterLook&) const = default;
};

struct StyledText {
    std::u32string characters;
    std::vector<CharacterLook> looks;  ///< One for each character.
};

/// Applies the style and the tags. A character that its font lacks gets a font that has it.
StyledText ParseMarkup(std::string_view text, const TextStyle& style);

/// The lengths in bytes of ever longer beginnings of a text, from none of its characters to all. With `richText`,
/// whatever stands in angle brackets goes with the next character.
std::vector<std::size_t> TypingSteps(std::string_view text, bool richText);

}  // namespace Engine
