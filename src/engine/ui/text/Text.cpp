/*
 * Holds a string and its style, and builds a TextLayout only when a measurement or the mesh asks
 * for one. Changes of content or style go through Invalidate, which drops the layout; Shaped
 * builds it anew and Arranged sets it into the present rectangle. PopulateMesh turns the placed
 * glyphs into quads with pictures from the GlyphAtlas, at the density that PrepareGlyphs last
 * gave.
 */
#include "engine/ui/text/Text.h"

#include <span>

#include "engine/core/Service.h"
#include "engine/ui/text/GlyphAtlas.h"
#include "engine/ui/text/TextLayout.h"

namespace Engine {
namespace {

// Ems in pixels. Outside the first two, a glyph is drawn at the limit and scaled.
constexpr float kSmallestGlyph = 6;
constexpr float kLargestGlyph = 256;
constexpr float kLargestShiftedGlyph = 48;
constexpr int kLargestBlur = 24;

/// Puts the glyph on the pixel grid of `density`: its baseline exactly, and its left side to a part of a pixel.
void AddGlyph(UiMesh& mesh, const TextLayout::Glyph& glyph, float density, const Color& color, const Vec2& offset,
              float blur) {
    constexpr float kParts = GlyphAtlas::kSubpixels;
    const float wanted = glyph.look.size * density;
    const float em = std::clamp(wanted, kSmallestGlyph, kLargestGlyph);
    const Vec2 exact = (glyph.position + offset * glyph.look.size) * density;
    // Only small, unscaled and unblurred glyphs get shifted pictures. The others snap to whole
    // pixels, so their shift is 0 and one picture serves every position.
    const bool shifted = em == wanted && em <= kLargestShiftedGlyph && blur == 0;
    const float x = shifted ? std::round(exact.x * kParts) / kParts : std::round(exact.x);
    // If `kParts` were 4, an exact X of 10.3 would become 10.25: the origin is 10 and the shift 1.
    const Vec2 origin(std::floor(x), std::round(exact.y));

    const GlyphAtlas::Picture picture = Service<GlyphAtlas>().Get({
        .font = glyph.look.font,
        .glyph = glyph.id,
        .size = static_cast<int>(std::lround(em * kParts)),
        .shift = static_cast<int>((x - origin.x) * kParts),
        .blur = std::clamp(static_cast<int>(std::ceil(blur * em)), 0, kLargestBlur),
    });
    if (picture.area.IsEmpty()) return;
    // The picture is drawn at `em`, so a wanted 512 pixels stretches one of 256 twofold. Dividing
    // by the density leads back to local units.
    const auto toLocal = [&](const Vec2& corner) { return (origin + corner * (wanted / em)) / density; };
    mesh.AddQuad({toLocal(picture.area.min), toLocal(picture.area.max)}, color, picture.uv);
}

}  // namespace

Text::Text() {
    raycastTarget = false;
}

Text::~Text() = default;

void Text::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    Invalidate();
}

TextStyle& Text::EditStyle() {
    // The layout goes before the caller writes, which works because it is built only on demand.
    // Don't keep the reference: a write after the next layout would go unnoticed.
    Invalidate();
    return style;
}

void Text::SetPreprocessor(Preprocessor value) {
    preprocessor = std::move(value);
    Invalidate();
}

std::u32string Text::ShownCharacters() {
    return Shaped().Characters();
}

void Text::SetVisibleCharacters(int count) {
    // The layout covers the whole text anyway, so only the mesh is out of date.
    if (std::exchange(visibleCharacters, count) != count) SetVerticesDirty();
}

Vec2 Text::ShownSize() {
    return Arranged().PlacedSize();
}

bool Text::IsCut() {
    return Arranged().IsCut();
}

float Text::CaretX(int character) {
    const auto& glyphs = Arranged().Placed();
    if (glyphs.empty()) return GetRect().LocalRect().At(FractionOf(style.align)).x;
    // The search needs the glyphs in ascending order of character. A character without a glyph of
    // its own gets the place of the next glyph.
    const auto after = std::ranges::lower_bound(glyphs, character, {}, &TextLayout::Glyph::character);
    return after != glyphs.end() ? after->position.x : glyphs.back().position.x + glyphs.back().advance;
}

LayoutSize Text::Measure(int axis) {
    const bool yields = style.overflow != TextOverflow::Spill;
    if (axis == 0) {
        const float width = Shaped().NaturalSize(std::numeric_limits<float>::infinity()).x;
        return {yields || style.wrap ? 0 : width, width};
    }
    // The height depends on the rectangle's width through wrapping, so the width must be settled
    // before this axis is measured.
    const float height = Shaped().NaturalSize(GetRect().Size().x).y;
    return {yields ? std::min(Shaped().LineHeight(), height) : height, height};
}

void Text::PrepareGlyphs(float pixelsPerUnit) {
    const int generation = Service<GlyphAtlas>().Generation();
    // The mesh holds places in the atlas, so a new generation calls for a new mesh even at the
    // same density.
    if (glyphDensity == pixelsPerUnit && atlasGeneration == generation) return;
    glyphDensity = pixelsPerUnit;
    atlasGeneration = generation;
    SetVerticesDirty();
}

void Text::PopulateMesh(UiMesh& mesh) {
    if (!(style.size > 0) || !(glyphDensity > 0)) return;
    const auto& glyphs = Arranged().Placed();
    const std::span visible(glyphs.begin(),
                            std::ranges::lower_bound(glyphs, visibleCharacters, {}, &TextLayout::Glyph::character));
    const Color opacity = kWhite.WithAlpha(GetColor().a);
    // All shadows come before the first glyph, so that none falls on a neighbouring letter.
    if (style.shadowColor.a > 0) {
        for (const auto& glyph : visible)
            AddGlyph(mesh, glyph, glyphDensity, style.shadowColor * opacity, style.shadowOffset, style.shadowBlur);
    }
    for (const auto& glyph : visible)
        AddGlyph(mesh, glyph, glyphDensity, glyph.look.color ? *glyph.look.color * opacity : GetColor(), {}, 0);
}

void Text::OnEnable() {
    Graphic::OnEnable();
    Layout::MarkDirty(GetRect());
}

void Text::Invalidate() {
    // Without a layout nobody has measured the text since it last changed, so nobody has to hear of it again.
    if (std::exchange(layout, nullptr)) Layout::MarkDirty(GetRect());
    SetVerticesDirty();
}

TextLayout& Text::Shaped() {
    // The preprocessor runs only here, once for each layout, and `text` itself stays as it was
    // set.
    if (!layout) layout = std::make_unique<TextLayout>(preprocessor ? preprocessor(text) : text, style);
    return *layout;
}

TextLayout& Text::Arranged() {
    TextLayout& shaped = Shaped();
    shaped.Arrange(GetRect().LocalRect());
    return shaped;
}

}  // namespace Engine
