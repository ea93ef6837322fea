/*
 * Renders glyphs with FreeType and packs them into one square picture, each size, shift and blur
 * once. `Get` answers from its map or calls `Draw`, which renders, adds a margin, blurs, and
 * copies the result to a place from `Allocate`. Rows count upwards from the bottom throughout, so
 * FreeType's bitmaps are flipped on the way in. Running out of space empties the map and raises
 * the generation, after which rectangles handed out earlier no longer hold their glyphs.
 */
#include "engine/ui/text/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/ui/text/TextStyle.h"

namespace Engine {
namespace {

// FreeType counts lengths in 64ths of a pixel.
constexpr int kFreeTypePixel = 64;
constexpr int kShelfStep = 8;
/// Blending in sRGB thins light letters on a dark ground; an exponent below 1 gives the weight back.
constexpr float kCoverageExponent = 0.85f;

/// Coverage in 0..1, bottom row first.
struct Coverage {
    glm::ivec2 size;
    std::vector<float> values;

    float& At(int x, int y) { return values[y * size.x + x]; }
};

Coverage WithMargin(const FT_Bitmap& bitmap, int margin) {
    const glm::ivec2 inner(bitmap.width, bitmap.rows);
    Coverage coverage{inner + 2 * margin, {}};
    coverage.values.resize(coverage.size.x * coverage.size.y);
    for (int y = 0; y < inner.y; ++y) {
        // FreeType's first row is the top one, and rows lie `pitch` bytes apart, which can be more
        // than the width.
        const unsigned char* row = bitmap.buffer + (inner.y - 1 - y) * bitmap.pitch;
        for (int x = 0; x < inner.x; ++x)
            coverage.At(x + margin, y + margin) = std::pow(static_cast<float>(row[x]) / 255, kCoverageExponent);
    }
    return coverage;
}

/// Averages along one axis with weights that fall off in a straight line.
Coverage Blurred(Coverage sharp, int radius, int axis) {
    Coverage soft{sharp.size, std::vector<float>(sharp.values.size())};
    // The sum of the weights: for a radius of 2 they are 1, 2, 3, 2 and 1, which makes 9.
    const auto total = static_cast<float>((radius + 1) * (radius + 1));
    for (int y = 0; y < sharp.size.y; ++y) {
        for (int x = 0; x < sharp.size.x; ++x) {
            for (int step = -radius; step <= radius; ++step) {
                glm::ivec2 from(x, y);
                from[axis] += step;
                // Samples outside count as 0, while `total` stays the same.
                if (from[axis] < 0 || from[axis] >= sharp.size[axis]) continue;
                soft.At(x, y) += sharp.At(from.x, from.y) * static_cast<float>(radius + 1 - std::abs(step)) / total;
            }
        }
    }
    return soft;
}

}  // namespace

GlyphAtlas::GlyphAtlas() : pixels(std::size_t{kSide} * kSide) {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) throw std::runtime_error("FreeType did not start");
    // Closing the library also frees the faces made from it.
    library = {made, FT_Done_FreeType};
}

GlyphAtlas::Picture GlyphAtlas::Get(const Key& key) {
    if (const auto found = pictures.find(key); found != pictures.end()) return found->second;
    // Drawing can clear `pictures`, so the entry is made only afterwards. Blank and failed glyphs
    // are stored as well and not tried again each time.
    const Picture picture = Draw(key);
    return pictures[key] = picture;
}

FT_Face GlyphAtlas::FaceOf(const Font& font) {
    const auto [place, isNew] = faces.try_emplace(&font, nullptr);
    // A file that does not open leaves a null entry, so it is tried only once.
    if (isNew && FT_New_Face(library.get(), font.File().c_str(), 0, &place->second) != 0) place->second = nullptr;
    return place->second;
}

GlyphAtlas::Picture GlyphAtlas::Draw(const Key& key) {
    FT_Face face = FaceOf(*key.font);
    // A resolution of 0 means 72 dpi, where a point is a pixel. A size of 50 quarter pixels
    // becomes 800 units, or 12.5 pixels.
    if (!face || FT_Set_Char_Size(face, 0, key.size * kFreeTypePixel / kSubpixels, 0, 0) != 0) return {};
    FT_Vector shift{key.shift * kFreeTypePixel / kSubpixels, 0};
    // The face is shared by all keys of its font and keeps its transform, so it must be set for
    // each glyph.
    FT_Set_Transform(face, nullptr, &shift);
    // Light hinting snaps heights only, so the shaped advances stay true.
    const FT_Int32 hinting = key.font == Font::Find(Fonts::kIcons) ? FT_LOAD_NO_HINTING : FT_LOAD_TARGET_LIGHT;
    // Embedded bitmaps are refused, as the shift can only move outlines.
    if (FT_Load_Glyph(face, key.glyph, FT_LOAD_RENDER | FT_LOAD_NO_BITMAP | hinting) != 0) return {};
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.width == 0 || bitmap.rows == 0) return {};

    // The blur spreads by its radius on each side, and one more pixel stays blank around it.
    const int margin = key.blur + 1;
    Coverage coverage = WithMargin(bitmap, margin);
    // One pass per axis gives the same result as a square of weights, with far fewer samples.
    if (key.blur > 0) coverage = Blurred(Blurred(std::move(coverage), key.blur, 0), key.blur, 1);

    const glm::ivec2 corner = Allocate(coverage.size);
    for (int y = 0; y < coverage.size.y; ++y) {
        for (int x = 0; x < coverage.size.x; ++x)
            pixels[(corner.y + y) * kSide + corner.x + x] = std::lround(Clamp01(coverage.At(x, y)) * 255);
    }
    changedRows = {std::min(changedRows.first, corner.y), std::max(changedRows.second, corner.y + coverage.size.y)};

    // The quad stops halfway into the blank margin, so filtering never reaches a neighbour.
    const Vec2 origin(face->glyph->bitmap_left - margin,
                      face->glyph->bitmap_top - static_cast<int>(bitmap.rows) - margin);
    const Rect texels = Rect{corner, corner + coverage.size}.Grown(-0.5f);
    // Area and texels shrink alike, so one texel still covers one pixel.
    return {Rect{origin, origin + Vec2(coverage.size)}.Grown(-0.5f),
            {texels.min / float{kSide}, texels.max / float{kSide}}};
}

glm::ivec2 GlyphAtlas::Allocate(glm::ivec2 size) {
    // Rounding up, as from 13 to 16, lets glyphs of nearly the same height share a shelf.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves) {
        if (shelf.height == height && shelf.used + size.x <= kSide)
            return {std::exchange(shelf.used, shelf.used + size.x), shelf.y};
    }
    // New shelves go on top of the last one.
    int y = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    if (y + height > kSide) {
        // The old pixels can stay, since each new picture overwrites its whole rectangle, margin
        // included.
        shelves.clear();
        pictures.clear();
        ++generation;
        y = 0;
    }
    shelves.push_back({y, height, size.x});
    return {0, y};
}

}  // namespace Engine
