/*
 * Draws a single icon into a bitmap of its own by way of a temporary glyph atlas. Only alpha
 * varies, so the edges blend without a dark fringe. Each call allocates a whole atlas, which makes
 * it too costly to repeat every frame.
 */
#include "engine/ui/text/IconPicture.h"

#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextStyle.h"
#include "engine/ui/text/Utf8.h"

namespace Engine {

Bitmap IconPicture(std::string_view glyph, int side) {
    constexpr float kBaseline = 0.125f;  // Of the icon's square, from its bottom.
    Bitmap bitmap(side, side, kWhite.WithAlpha(0));
    const Font* font = Font::Find(Fonts::kIcons);
    const auto glyphs = font->Shape(Utf8::Decode(glyph));
    if (glyphs.empty()) return bitmap;

    GlyphAtlas atlas;
    const auto picture = atlas.Get({font, glyphs.front().id, side * GlyphAtlas::kSubpixels});
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // The pixel's centre, seen from the glyph's origin: with a side of 32 the baseline
            // lies 4 up, so the bottom row is at -3.5.
            const Vec2 point = Vec2(x, y) + 0.5f - Vec2(0, std::round(kBaseline * static_cast<float>(side)));
            if (!picture.area.Contains(point)) continue;
            const glm::ivec2 texel(picture.uv.min * float{GlyphAtlas::kSide} + point - picture.area.min);
            bitmap.pixels[y * side + x].a = atlas.Pixels()[texel.y * GlyphAtlas::kSide + texel.x];
        }
    }
    return bitmap;
}

}  // namespace Engine
