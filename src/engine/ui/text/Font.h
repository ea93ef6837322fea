#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Maths.h"

struct hb_font_t;

namespace Engine {

/// One typeface, as far as measuring goes. `GlyphAtlas` draws it.
class Font {
public:
    /// Lengths are in ems.
    struct Glyph {
        unsigned id = 0;
        int character = 0;  ///< The index of the first character that it stands for.
        float advance = 0;
        Vec2 offset;
    };

    /// By one of the names in `Fonts`; nothing for any other.
    static const Font* Find(std::string_view name);

    /// A file that cannot be read is an error in the log, and a font without glyphs.
    explicit Font(std::filesystem::path path);

    const std::filesystem::path& File() const { return file; }
    bool Has(char32_t character) const;
    /// With kerning and without ligatures, from left to right.
    std::vector<Glyph> Shape(std::u32string_view characters) const;

private:
    std::filesystem::path file;
    std::shared_ptr<hb_font_t> shaper;
    float unitsPerEm = 1;
};

}  // namespace Engine
