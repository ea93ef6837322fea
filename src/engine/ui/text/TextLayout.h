#pragma once

#include <utility>
#include <vector>

#include "engine/ui/text/Markup.h"

namespace Engine {

/// A text turned into glyphs, and those set into a rectangle. It draws nothing. Internal to `ui`.
class TextLayout {
public:
    struct Glyph {
        unsigned id = 0;
        int character = 0;
        CharacterLook look;
        float advance = 0;
        Vec2 position;  ///< From the pen until it is arranged; then its origin on the baseline.
    };

    TextLayout(std::string_view text, TextStyle textStyle);

    const std::u32string& Characters() const { return characters; }
    /// At full size, with lines no longer than `width` if the style wraps.
    Vec2 NaturalSize(float width) const;
    float LineHeight() const { return HeightFor(style.size); }

    /// Does nothing for the same rectangle as last time. What follows describes the result.
    void Arrange(const Rect& area);
    const std::vector<Glyph>& Placed() const { return placed; }
    Vec2 PlacedSize() const { return placedSize; }
    bool IsCut() const { return cut; }

private:
    /// A range of glyphs, and its measures at full size.
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float height = 0;
        bool splitsWord = false;
        bool ellipsis = false;
    };

    std::vector<Glyph> Shape(std::u32string_view run, const CharacterLook& look, int firstCharacter) const;
    char32_t CharacterAt(std::size_t glyph) const { return characters[glyphs[glyph].character]; }
    float HeightFor(float size) const;
    Line MakeLine(std::size_t begin, std::size_t end) const;
    std::vector<Line> BreakLines(float width) const;
    static Vec2 SizeOf(const std::vector<Line>& lines);
    bool FitsHeight(float height, const Vec2& room) const;
    bool Fits(const Vec2& room) const;
    float ChooseScale(const Vec2& room) const;
    void Cut(std::vector<Line>& lines, const Vec2& room);
    Glyph EllipsisFor(const Line& line) const;
    void Place(const std::vector<Line>& lines, const Rect& area, float scale);

    TextStyle style;
    std::u32string characters;
    std::vector<Glyph> glyphs;

    std::optional<Rect> arrangedIn;
    std::vector<Glyph> placed;
    Vec2 placedSize;
    bool cut = false;
};

}  // namespace Engine
