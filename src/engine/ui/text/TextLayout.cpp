/*
 * The constructor parses the markup and shapes the text once, into glyphs at full size that stay
 * unchanged. Arrange picks a scale, breaks the lines, cuts them if the style says so and writes
 * scaled copies to `placed`, so the same glyphs can be set into another rectangle later. Shrinking
 * is tried out by enlarging the room instead of the glyphs: half the scale means twice the room.
 */
#include "engine/ui/text/TextLayout.h"

namespace Engine {
namespace {

// In ems. All the fonts have capitals of about this height, and the icons are centred on half of it.
constexpr float kLineHeight = 1.2f;
constexpr float kCapitalHeight = 0.73f;
/// A text that was given exactly the width that it asked for must fit in spite of rounding.
constexpr float kWidthSlack = 0.01f;

constexpr int kShrinkSteps = 7;

}  // namespace

TextLayout::TextLayout(std::string_view text, TextStyle textStyle) : style(std::move(textStyle)) {
    StyledText styled = ParseMarkup(text, style);
    characters = std::move(styled.characters);
    // Each run of equal looks is shaped as a whole. Its start is passed along, so that glyphs
    // carry character indices of the whole text.
    for (std::size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        while (end < characters.size() && styled.looks[end] == styled.looks[begin]) ++end;
        const auto run = std::u32string_view(characters).substr(begin, end - begin);
        std::ranges::copy(Shape(run, styled.looks[begin], static_cast<int>(begin)), std::back_inserter(glyphs));
    }
}

std::vector<TextLayout::Glyph> TextLayout::Shape(std::u32string_view run, const CharacterLook& look,
                                                 int firstCharacter) const {
    std::vector<Glyph> shaped;
    for (const Font::Glyph& glyph : look.font->Shape(run)) {
        // A glyph without an advance, such as a combining mark, gets no spacing, or it would part
        // from its letter.
        const float advance = glyph.advance > 0 ? glyph.advance + style.letterSpacing : 0;
        shaped.push_back(
            {glyph.id, firstCharacter + glyph.character, look, advance * look.size, glyph.offset * look.size});
    }
    return shaped;
}

float TextLayout::HeightFor(float size) const {
    return size * kLineHeight * style.lineSpacing;
}

TextLayout::Line TextLayout::MakeLine(std::size_t begin, std::size_t end) const {
    Line line{begin, end};
    // A blank line has no glyph to take its height from, so it gets that of the style.
    float largest = begin == end ? style.size : 0;
    for (std::size_t i = begin; i < end; ++i) {
        line.width += glyphs[i].advance;
        largest = std::max(largest, glyphs[i].look.size);
    }
    // The spacing after the last glyph is not seen and would push centred text to the left.
    if (begin < end) line.width -= style.letterSpacing * glyphs[end - 1].look.size;
    line.height = HeightFor(largest);
    return line;
}

std::vector<TextLayout::Line> TextLayout::BreakLines(float width) const {
    // `used` still contains the spacing after the last glyph, which MakeLine takes off, so the
    // limit allows for it.
    const float limit = width + (kWidthSlack + style.letterSpacing) * style.size;
    std::vector<Line> lines;
    std::size_t begin = 0;
    std::size_t wordStart = 0;
    float used = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t character = CharacterAt(i);
        if (character == U'\n') {
            lines.push_back(MakeLine(begin, i));
            begin = i + 1;
            used = 0;
            continue;
        }
        // Spaces may hang over the edge and never start a new line. `i > begin` leaves at least
        // one glyph on each wrapped line, however narrow the room.
        if (style.wrap && character != U' ' && i > begin && used + glyphs[i].advance > limit) {
            // No word has begun since the line did, so the word itself must be split. With
            // advances of 10 and a limit of 45, "ab cd" overflows at "d" and breaks before "c"
            // instead; the space is trimmed from the first line.
            const bool splitsWord = wordStart <= begin;
            const std::size_t next = splitsWord ? i : wordStart;
            std::size_t end = next;
            while (end > begin && CharacterAt(end - 1) == U' ') --end;
            lines.push_back(MakeLine(begin, end));
            lines.back().splitsWord = splitsWord;
            used = 0;
            // The glyphs between the break and `i` move to the new line, so their widths count
            // there.
            for (begin = end = next; end < i; ++end) used += glyphs[end].advance;
        }
        used += glyphs[i].advance;
        if (character == U' ' || character == U'-') wordStart = i + 1;
    }
    // Even an empty text yields one line, which Cut relies on when it reads the front.
    lines.push_back(MakeLine(begin, glyphs.size()));
    return lines;
}

Vec2 TextLayout::SizeOf(const std::vector<Line>& lines) {
    Vec2 size;
    for (const Line& line : lines) size = {std::max(size.x, line.width), size.y + line.height};
    return size;
}

Vec2 TextLayout::NaturalSize(float width) const {
    return SizeOf(BreakLines(width));
}

/// The blank above the first line and below the last may hang out.
bool TextLayout::FitsHeight(float height, const Vec2& room) const {
    return height - (kLineHeight - 1 + kWidthSlack) * style.size <= room.y;
}

bool TextLayout::Fits(const Vec2& room) const {
    const auto lines = BreakLines(room.x);
    const Vec2 size = SizeOf(lines);
    // A split word counts as no fit, so a shrinking text gets smaller before it breaks a word.
    return size.x <= room.x + kWidthSlack * style.size && FitsHeight(size.y, room) &&
           std::ranges::none_of(lines, &Line::splitsWord);
}

float TextLayout::ChooseScale(const Vec2& room) const {
    if (style.overflow != TextOverflow::Shrink || Fits(room)) return 1;
    float fitting = style.minSize > 0 ? std::min(style.minSize / style.size, 1.0f) : 0.01f;
    float tooLarge = 1;
    // Halves the range between a scale taken to fit and one known not to. The lower end is never
    // tested: if even that is too large, it is returned and Cut does the rest.
    for (int step = 0; step < kShrinkSteps; ++step) {
        const float middle = (fitting + tooLarge) / 2;
        (Fits(room / middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

TextLayout::Glyph TextLayout::EllipsisFor(const Line& line) const {
    const Glyph& last = glyphs[std::max<std::size_t>(line.end, 1) - 1];
    CharacterLook look = last.look;
    if (!look.font->Has(U'…')) look.font = Font::Find(Fonts::kBody);
    // It bears the index of the last kept character, which keeps the placed glyphs in order and
    // reveals the two together.
    return Shape(U"…", look, last.character).front();
}

void TextLayout::Cut(std::vector<Line>& lines, const Vec2& room) {
    // The first line stays however low the room is.
    std::size_t kept = 1;
    for (float height = lines.front().height; kept < lines.size(); ++kept) {
        height += lines[kept].height;
        if (!FitsHeight(height, room)) break;
    }
    lines[kept - 1].ellipsis = kept < lines.size();
    lines.resize(kept);

    for (Line& line : lines) {
        line.ellipsis |= line.begin < line.end && line.width > room.x + kWidthSlack * style.size;
        if (!line.ellipsis) continue;
        cut = true;
        line.width += EllipsisFor(line).advance;
        // Glyphs go until the ellipsis has room, and then any spaces before it, so that it follows
        // a word directly.
        while (line.end > line.begin && (line.width > room.x || CharacterAt(line.end - 1) == U' '))
            line.width -= glyphs[--line.end].advance;
    }
}

void TextLayout::Arrange(const Rect& area) {
    if (std::exchange(arrangedIn, area) == area) return;
    const float scale = ChooseScale(area.Size());
    const Vec2 room = area.Size() / scale;
    auto lines = BreakLines(room.x);
    cut = false;
    if (style.overflow != TextOverflow::Spill) Cut(lines, room);
    Place(lines, area, scale);
}

void TextLayout::Place(const std::vector<Line>& lines, const Rect& area, float scale) {
    placed.clear();
    placedSize = SizeOf(lines) * scale;
    const Vec2 fraction = FractionOf(style.align);
    // Y points up. A fraction of 1 puts the text at the upper edge, 0 at the lower.
    float top = area.max.y - (area.Height() - placedSize.y) * (1 - fraction.y);
    for (const Line& line : lines) {
        // Capitals are centred in the line, so that a label is centred on its button.
        const float capitals = kCapitalHeight * line.height / HeightFor(1);
        Vec2 pen{area.min.x + (area.Width() - line.width * scale) * fraction.x,
                 top - (line.height + capitals) * scale / 2};
        const auto put = [&](Glyph glyph) {
            glyph.position = pen + glyph.position * scale;
            glyph.advance *= scale;
            glyph.look.size *= scale;
            pen.x += glyph.advance;
            placed.push_back(glyph);
        };
        for (std::size_t i = line.begin; i < line.end; ++i) put(glyphs[i]);
        if (line.ellipsis) put(EllipsisFor(line));
        top -= line.height * scale;
    }
}

}  // namespace Engine
