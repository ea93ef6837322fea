/*
 * Paints sprites from formulas, pixel by pixel, and keeps them in the resource cache. The shape
 * functions go through Painted, which turns texture coordinates into pixels from the middle. Their
 * formulas give a distance outside the edge, negative within, and Coverage makes that into a soft
 * alpha. Sprites are shared, so a change to one shows wherever it is used.
 */
#include "content/theme/Sprites.h"

#include <fmt/format.h>

#include "content/theme/Theme.h"
#include "engine/scene/Resources.h"
#include "engine/ui/text/IconPicture.h"
#include "game/graphics/MaterialIcons.h"

using namespace Engine;

namespace Vrell::Content::Sprites {
namespace {

constexpr int kSide = 128;

// Clamping keeps filtering at one edge from mixing in colour from the opposite edge.
Shared Clamped(const std::shared_ptr<Texture>& texture) {
    texture->wrap = Texture::Wrap::Clamp;
    return std::make_shared<Sprite>(texture);
}

// Shrinks the box by the radius, measures from that, then takes the radius off again. With a half
// size of 10 and a radius of 4, the point (10, 0) gives 4 - 4 = 0, just on the edge.
float OutsideBox(const Vec2& point, const Vec2& halfSize, float radius) {
    const Vec2 q = glm::abs(point) - halfSize + radius;
    return glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

/// Five points, one of them up. The point is folded into the wedge between a tip and the notch beside it.
float OutsideStar(const Vec2& point, float radius) {
    constexpr float kWedge = kPi / 5;
    // The angle counts from straight up: 0 at a tip and 36 degrees at a notch. At 72 degrees, 108
    // wraps to 36, less 36 is 0, which is the next tip.
    const float angle = std::abs(Repeat(std::atan2(point.x, point.y) + kWedge, 2 * kWedge) - kWedge);
    const Vec2 fromTip = glm::length(point) * Vec2(std::sin(angle), std::cos(angle)) - Vec2(0, radius);
    // Runs from the tip to the notch, which lies at 0.47 of the radius. The nearest point on this
    // line gives the distance, and the cross product below tells inside from outside.
    const Vec2 side = radius * (0.47f * Vec2(std::sin(kWedge), std::cos(kWedge)) - Vec2(0, 1));
    const float distance = glm::length(fromTip - side * Clamp01(glm::dot(fromTip, side) / glm::dot(side, side)));
    return side.x * fromTip.y - side.y * fromTip.x > 0 ? distance : -distance;
}

/// White, and a little darker towards the bottom, which gives a tinted shape some body.
Color Sheen(float height, float pixelsOutside) {
    return kWhite.Shaded(Lerp(0.8f, 1.0f, height + 0.7f)).WithAlpha(Coverage(pixelsOutside));
}

}  // namespace

// The name is the whole key: a second call with the same name gets the first picture, whatever its
// size or paint. Put every value that changes the look into it. Painting may happen long after
// this call, so paint must hold its values by copy, not by reference.
Shared Painted(const std::string& name, const glm::ivec2& size, std::function<Color(Vec2)> paint) {
    return Resources::Cached("Sprites/" + name, [&] {
        return Clamped(Texture::Painted(size.x, size.y, [=](Vec2 uv) { return paint((uv - 0.5f) * Vec2(size)); }));
    });
}

Shared Rounded(float radius, const Color& color) {
    // A radius of 12 gives a 28 pixel square. The borders of 13 then leave 2 pixels in the middle
    // to be stretched.
    const int half = static_cast<int>(radius) + 2;
    const auto name = fmt::format("Rounded {} {} {} {} {}", radius, color.r, color.g, color.b, color.a);
    auto sprite = Painted(name, glm::ivec2(2 * half), [=](Vec2 point) {
        return color.WithAlpha(color.a * Coverage(OutsideBox(point, Vec2(half), radius)));
    });
    sprite->border = Vec4(radius + 1);
    return sprite;
}

Shared Disc() {
    return Painted("Disc", glm::ivec2(kSide),
                   [](Vec2 point) { return kWhite.WithAlpha(Coverage(glm::length(point) - kSide / 2.0f + 1)); });
}

Shared Ring(float thickness) {
    return Painted(fmt::format("Ring {}", thickness), glm::ivec2(2 * kSide), [thickness](Vec2 point) {
        // With a thickness of 0.16, half is 10.24, so the band reaches from about 105.5 to 126 in
        // a picture whose half side is 128.
        const float half = thickness * kSide / 2;
        return kWhite.WithAlpha(Coverage(std::abs(glm::length(point) - (kSide - 2 - half)) - half));
    });
}

Shared Capsule(float aspect) {
    constexpr float kHeight = 32;
    // The aspect is rounded to a whole number, at least 1, so 2.6 and 3.4 share one picture of 96
    // by 32.
    const glm::ivec2 size(std::max(std::round(aspect), 1.0f) * kHeight, kHeight);
    return Painted(fmt::format("Capsule {}", size.x), size, [size](Vec2 point) {
        return Sheen(point.y / kHeight, OutsideBox(point, Vec2(size) / 2.0f, kHeight / 2));
    });
}

Shared Stars(int count) {
    return Painted(fmt::format("Stars {}", count), {count * kSide, kSide}, [count](Vec2 point) {
        // Folds the strip so that each star's square has its own middle at 0. With three stars, x
        // = 0 becomes 192, wraps to 64 and ends at 0, the centre of the second.
        const float x = Repeat(point.x + static_cast<float>(count * kSide) / 2, kSide) - kSide / 2.0f;
        // Taking 5 off the distance rounds the tips. Moving the star down by 5 evens the margins,
        // as its lower tips reach less far than the upper one: both ends come to about 53 from the
        // middle.
        return Sheen(point.y / kSide, OutsideStar({x, point.y + 5}, 53) - 5);
    });
}

Shared Coin() {
    return Painted("Coin", glm::ivec2(kSide), [](Vec2 point) {
        const float radius = glm::length(point);
        const float height = point.y / kSide + 0.5f;
        const Color bright = Lerp(Color::Hex(0xF59E0B), Color::Hex(0xFFE08A), height);
        const Color well = Lerp(Color::Hex(0xE8940C), Color::Hex(0xC97706), height);
        // The well is the disc within 48 pixels, less the star, which so keeps the rim's bright
        // colour. The two gradients run opposite ways, which makes the well look sunken.
        const float inWell = Coverage(radius - 48) * (1 - Coverage(OutsideStar(point, 32) - 3));
        return Lerp(bright, well, inWell).WithAlpha(Coverage(radius - 62));
    });
}

Shared Icon(std::string_view icon) {
    // Looked up before the cache is asked, so an unknown name throws here and not when the picture
    // is painted.
    const std::string_view glyph = UI::MaterialIcons::ICONS_MAP().at(icon);
    return Resources::Cached(fmt::format("Sprites/Icon {}", icon), [glyph] {
        return Clamped(std::make_shared<Texture>(glm::ivec2(kSide), [glyph] { return IconPicture(glyph, kSide); }));
    });
}

Shared Wallpaper() {
    auto sprite = Painted("Wallpaper", {640, 360}, [](Vec2 point) {
        const float distance = glm::length((point - Vec2(0, 70)) / Vec2(430, 300));
        // Slanted stripes repeat every 72 pixels across. Half of that width is up to 7% lighter,
        // with edges 2 pixels soft.
        const float stripe = glm::smoothstep(17.0f, 19.0f, std::abs(Repeat(point.x - 0.6f * point.y, 72) - 36));
        const Color light = Color::Hex(0x263549).Shaded(1 + 0.07f * stripe);
        return Lerp(light, Theme::kInk, glm::smoothstep(0.0f, 1.0f, distance));
    });
    sprite->texture->filter = Texture::Filter::Linear;
    return sprite;
}

}  // namespace Vrell::Content::Sprites
