/*
 * Paints the patterns of the scenery in code and shares the results. Functions that turn a 0..1
 * position into a colour are run over small textures, and SharedFinishes wraps these in materials,
 * then adjusts a few once they exist. The accessors and `All` read the same service, so a change
 * to one material shows on everything that uses it. The two wall builders select a material on the
 * mesh first, then lay four quads, with the number of repeats worked out from the size of each
 * wall.
 */
#include "content/props/Finishes.h"

#include "content/props/Noise.h"
#include "engine/core/Service.h"
#include "engine/render/Texture.h"

using namespace Engine;

namespace Vrell::Content::Finishes {
namespace {

constexpr Color kWarmLight = Color::Hex(0xFFD08A);

Color Grey(float value) {
    return {value, value, value};
}

// The position runs from 0 to `cells` across the texture and Noise is given the same count, so the
// two have to change together.
float Tiling(const Vec2& uv, int cells) {
    return Noise(uv * static_cast<float>(cells), cells);
}

/// One bay of one storey, in 0..1.
struct WindowStyle {
    Color wall;
    Color frame;
    // Blended by height within the glass, from the first at the bottom to the second towards the
    // top.
    Color glassLow;
    Color glassHigh;
    // Opposite corners of the glass. The frame is drawn outside them, so they need a margin to the
    // edge of the bay.
    Vec2 low;
    Vec2 high;
    // Also lets blinds appear, so the styles without it show bare glass.
    bool hasSill = false;
};

// Glass leaves the switch for the last return, as would a value outside the enum.
WindowStyle StyleOf(Facade facade) {
    constexpr Color kDeep = Color::Hex(0x2C3F55);
    constexpr Color kSky = Color::Hex(0x6C94B8);
    switch (facade) {
        case Facade::Plaster: return {Grey(0.93f), kWhite, kDeep, kSky, {0.27f, 0.25f}, {0.73f, 0.8f}, true};
        case Facade::Brick:
            return {Color::Hex(0xB4674C), Color::Hex(0xF1E9DA), kDeep, kSky, {0.25f, 0.23f}, {0.75f, 0.8f}, true};
        case Facade::Office: return {Grey(0.92f), Grey(0.42f), kDeep, kSky, {0.04f, 0.32f}, {0.96f, 0.86f}};
        case Facade::Glass: break;
    }
    return {Color::Hex(0x4A6C8C), Color::Hex(0xA9BFD0), Color::Hex(0x5588B0),
            Color::Hex(0x86B6D8), {0.03f, 0.22f},       {0.97f, 0.97f}};
}

/// Alpha says how brightly the pixel is lit at night.
Color WindowPixel(const WindowStyle& style, const Vec2& uv) {
    constexpr float kFrame = 0.035f;
    // The whole part picks the bay and the fraction is the place within it: 0.3 across gives 2.4,
    // which is bay 2 at 0.4.
    const glm::ivec2 bay = uv * static_cast<float>(kBaysInPattern);
    const Vec2 at = glm::fract(uv * static_cast<float>(kBaysInPattern));
    // Distance to the nearer edge on each axis, negative outside. For plaster at (0.4, 0.5) it is
    // (0.13, 0.25), so the depth is 0.13 and the pixel is glass.
    const Vec2 inside = glm::min(at - style.low, style.high - at);
    const float depth = std::min(inside.x, inside.y);
    if (depth > 0) {
        // An upright bar down the middle of the window.
        if (std::abs(at.x - 0.5f) < kFrame / 2) return style.frame.WithAlpha(0);
        const float up = InverseLerp(style.low.y, style.high.y, at.y);
        const float luck = Scramble(bay.x, bay.y);
        // The arguments are swapped and offset to draw a number apart from `luck`, so blinds don't
        // follow the lights. As `up` stays below 1, a draw of 0.55 or more means no blind.
        const bool hasBlind = style.hasSill && up > 0.45f + Scramble(bay.y, bay.x + 9);
        const Color glass = hasBlind ? Color::Hex(0xC9C6BA) : Lerp(style.glassLow, style.glassHigh, up * (0.5f + luck));
        // The top tenth is shaded by the frame above it. A luck of 0.2 gives an alpha of 0.65, and
        // the brightest stays under 0.98; from 0.42 on the window is dark.
        return glass.Shaded(up > 0.9f ? 0.7f : 1).WithAlpha(luck < 0.42f ? 0.35f + 1.5f * luck : 0);
    }
    if (depth > -kFrame) return style.frame.WithAlpha(0);
    // Below the frame comes a sill of the same thickness, then its shadow on the wall. The test on
    // `at.y` keeps both away from the top of the window.
    if (style.hasSill && inside.x > -2 * kFrame && at.y < 0.5f && inside.y > -3 * kFrame) {
        return (inside.y > -2 * kFrame ? style.frame : style.wall.Shaded(0.72f)).WithAlpha(0);
    }
    // The darkened foot of each bay draws a line between storeys.
    return style.wall.Shaded(at.y < 0.03f ? 0.88f : 0.96f + 0.06f * Tiling(uv, 128)).WithAlpha(0);
}

std::shared_ptr<Material> MakeWindows(Facade facade) {
    // The style is worked out once and captured by value, not looked up for each pixel. A bay gets
    // 64 of the 512 pixels.
    const auto paint = [style = StyleOf(facade)](Vec2 uv) { return WindowPixel(style, uv); };
    return Material::Make({.texture = Texture::Painted(512, 512, paint), .nightGlow = kWarmLight});
}

// The coarse weights add up to 1, so `coarse` and `fine` are what a noise of 1 takes off: 0.07 and
// 0.08 leave 0.85.
float Grain(const Vec2& uv, float coarse, float fine) {
    return 1 - coarse * (0.6f * Tiling(uv, 5) + 0.4f * Tiling(uv, 19)) - fine * Tiling(uv, 128);
}

/// Square slabs, that many across a repeat.
float Joints(const Vec2& uv, float slabs) {
    const Vec2 at = glm::fract(uv * slabs);
    const glm::ivec2 slab = uv * slabs;
    // The joint is one pixel wide on a ground texture of 256: with 8 slabs, each has 32 pixels and
    // the limit is 1/32. It lies on two sides only, since the neighbours supply the others.
    return std::min(at.x, at.y) < slabs / 256 ? 0.84f : 1 - 0.05f * Scramble(slab.x, slab.y);
}

/// Ground is drawn after what stands on it, and each layer before the one that it covers.
std::shared_ptr<Material> MakeGround(int depth, float (*shade)(Vec2 uv)) {
    // Asphalt, slabs and concrete share depth 1, soil has 2 and water 3, so paving goes over soil
    // and soil over water. The shade is a plain function pointer, which only a lambda without
    // captures can become.
    return Material::Make({.texture = Texture::Painted(256, 256, [shade](Vec2 uv) { return Grey(shade(uv)); }),
                           .renderQueue = Surface::kOpaqueQueue + depth});
}

float Ripples(Vec2 uv) {
    const float swell = 0.6f * Tiling(uv, 6) + 0.4f * Tiling(uv, 14);
    // Bright lines follow the contour where the swell is 0.5. The smoothstep starts at 0.8, which
    // only a swell between 0.45 and 0.55 exceeds.
    return 0.84f + 0.06f * Tiling(uv, 3) + 0.1f * glm::smoothstep(0.8f, 1.0f, 1 - std::abs(swell * 4 - 2));
}

Color Rib(Vec2 uv) {
    constexpr std::array kShades{0.96f, 0.96f, 0.96f, 0.72f, 0.87f, 0.87f, 0.87f, 1.0f};
    // There are 32 steps across and 8 to a rib, which makes four ribs. At 0.1 the step is 3, the
    // dark side of the groove; the remainder also keeps the index in range at 1.
    return Grey(kShades[static_cast<std::size_t>(uv.x * 32) % kShades.size()]);
}

/// Glass with a streak of sky in it. At night it is brightest at the top, where the lamps are.
Color Pane(Vec2 uv) {
    // The streak leans, its centre moving from 0.25 at the bottom to 0.6 at the top.
    const float streak = 1 - glm::smoothstep(0.1f, 0.13f, std::abs(uv.x - 0.25f - 0.35f * uv.y));
    return Lerp(Color::Hex(0x34495F), Color::Hex(0x86ABC8), 0.7f * uv.y + 0.2f * streak).WithAlpha(0.35f + 0.6f * uv.y);
}

/// `All` lists every one of them.
struct SharedFinishes {
    // In the order of Facade, whose values are the indices in `Windows`.
    std::array<std::shared_ptr<Material>, 4> windows{MakeWindows(Facade::Plaster), MakeWindows(Facade::Brick),
                                                     MakeWindows(Facade::Office), MakeWindows(Facade::Glass)};
    std::shared_ptr<Material> litPane =
        Material::Make({.texture = Texture::Painted(64, 64, Pane), .nightGlow = kWarmLight});
    // Rib ignores the height, so a few rows are enough.
    std::shared_ptr<Material> ribbed = Material::Make({.texture = Texture::Painted(64, 4, Rib)});
    std::shared_ptr<Material> roadPaint = Material::Make({.decal = true});
    std::shared_ptr<Material> asphalt = MakeGround(1, [](Vec2 uv) { return Grain(uv, 0.07f, 0.08f); });
    std::shared_ptr<Material> slabs = MakeGround(1, [](Vec2 uv) { return Grain(uv, 0.04f, 0.03f) * Joints(uv, 8); });
    std::shared_ptr<Material> concrete = MakeGround(1, [](Vec2 uv) { return Grain(uv, 0.08f, 0.04f) * Joints(uv, 2); });
    std::shared_ptr<Material> soil = MakeGround(2, [](Vec2 uv) { return Grain(uv, 0.09f, 0.06f); });
    std::shared_ptr<Material> water = MakeGround(3, Ripples);
    // Black adds nothing when blended additively, so by day this can't be seen. Fog would give it
    // a colour that is then added to the ground.
    std::shared_ptr<Material> lamplight = Material::Make(
        {.color = kBlack, .nightGlow = kWhite, .unlit = true, .fog = false, .blending = Blending::Additive});

    SharedFinishes() {
        // The pane is dim at the bottom and bright at the top, and wrapping would blend one into
        // the other at the edges.
        litPane->texture->wrap = Texture::Wrap::Clamp;
        water->uvScale = Vec2(0.5f);
        water->gloss = 0.8f;
        water->reflection = 0.08f;
    }
};

/// `repeats` is given a wall's width and height.
void Walls(MeshBuilder& mesh, const Vec3& foot, const Vec3& size, const std::function<Vec2(Vec2)>& repeats,
           const Vec2& shift) {
    for (const Vec3& facing : {kForward, kRight, -kForward, -kRight}) {
        // A wall that faces along X is as wide as the box is long. Top and bottom are left to the
        // caller.
        const Vec2 wall(facing.x == 0 ? size.x : size.z, size.y);
        mesh.Quad(foot + (facing + kUp) * size / 2.0f, wall, facing, repeats(wall), shift);
    }
}

}  // namespace

const std::shared_ptr<Material>& Windows(Facade facade) {
    // The index isn't checked, so a new Facade needs an entry in the array as well as a style.
    return Service<SharedFinishes>().windows[static_cast<std::size_t>(facade)];
}

const std::shared_ptr<Material>& LitPane() {
    return Service<SharedFinishes>().litPane;
}

const std::shared_ptr<Material>& Ribbed() {
    return Service<SharedFinishes>().ribbed;
}

const std::shared_ptr<Material>& RoadPaint() {
    return Service<SharedFinishes>().roadPaint;
}

const std::shared_ptr<Material>& Soil() {
    return Service<SharedFinishes>().soil;
}

const std::shared_ptr<Material>& Asphalt() {
    return Service<SharedFinishes>().asphalt;
}

const std::shared_ptr<Material>& Slabs() {
    return Service<SharedFinishes>().slabs;
}

const std::shared_ptr<Material>& Concrete() {
    return Service<SharedFinishes>().concrete;
}

const std::shared_ptr<Material>& Water() {
    return Service<SharedFinishes>().water;
}

const std::shared_ptr<Material>& Lamplight() {
    return Service<SharedFinishes>().lamplight;
}

std::vector<std::shared_ptr<const Surface>> All() {
    const SharedFinishes& finishes = Service<SharedFinishes>();
    // A new vector on each call, holding the shared materials. Any finish added to SharedFinishes
    // has to be added here by hand.
    std::vector<std::shared_ptr<const Surface>> all(finishes.windows.begin(), finishes.windows.end());
    all.insert(all.end(), {finishes.litPane, finishes.ribbed, finishes.roadPaint, finishes.asphalt, finishes.slabs,
                           finishes.concrete, finishes.soil, finishes.water, finishes.lamplight});
    return all;
}

void RibbedWalls(MeshBuilder& mesh, const Vec3& foot, const Vec3& size, const Color& color, float ribSpacing) {
    mesh.Use(Ribbed(), color);
    // A repeat holds four ribs, so 12.14 metres at 0.36 takes about 8.4 repeats. They aren't
    // rounded, and a rib may be cut at a corner.
    Walls(mesh, foot, size, [&](Vec2 wall) { return Vec2(wall.x / ribSpacing / 4, 1); }, {});
}

void WindowedWalls(MeshBuilder& mesh, const Vec3& foot, const Vec3& size, Facade facade, const Color& tint,
                   int variant) {
    constexpr float kBays = kBaysInPattern;
    mesh.Use(Windows(facade), tint);
    // Rounding stretches the windows slightly so that none is cut: 19.2 by 16.5 metres is 6 bays
    // by 5 storeys, or 0.75 by 0.625 repeats. Walls need at least half a bay and half a storey, or
    // they round to none. The shift is in whole bays too, and differs for variants 0 to 7 before
    // it comes round again.
    Walls(
        mesh, foot, size, [](Vec2 wall) { return glm::round(wall / Vec2(kBayWidth, kStoreyHeight)) / kBays; },
        Vec2(variant * 3 % kBaysInPattern, variant % kBaysInPattern) / kBays);
}

}  // namespace Vrell::Content::Finishes
