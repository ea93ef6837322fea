/*
 * Makes, reshapes and triangulates flat outlines, which are closed: the last corner joins the
 * first, and ForEachCorner supplies that wrap to Rounded, Inset and SignedArea. Inset and
 * Triangulate take the sign of SignedArea first, so they work for either direction round; an area
 * of 0 counts as positive. Nothing is kept between calls.
 */
#include "content/props/Outline.h"

#include <numeric>

using namespace Engine;

namespace Vrell::Content {
namespace {

float Cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

Vec2 Direction(const Vec2& from, const Vec2& to) {
    return Vec2(Normalized(Vec3(to - from, 0)));
}

/// Calls `visit` with each corner between its neighbours.
template <class Visit>
void ForEachCorner(const Outline& outline, Visit visit) {
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i)
        visit(outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]);
}

/// Whether the triangle turns the way of `turn` and holds none of the `remaining` corners.
bool IsEar(const Outline& outline, const std::vector<int>& remaining, const std::array<int, 3>& triangle, float turn) {
    const Vec2& a = outline[triangle[0]];
    const Vec2& b = outline[triangle[1]];
    const Vec2& c = outline[triangle[2]];
    // Multiplied by `turn`, a convex corner is positive in either direction; a straight or concave
    // one cannot be cut off.
    if (Cross(b - a, c - b) * turn <= 0) return false;
    return std::ranges::none_of(remaining, [&](int index) {
        const Vec2& p = outline[index];
        // Compared by place and not by index, so a corner that coincides with one of the
        // triangle's does not block it.
        if (p == a || p == b || p == c) return false;
        return Cross(b - a, p - a) * turn >= 0 && Cross(c - b, p - b) * turn >= 0 && Cross(a - c, p - c) * turn >= 0;
    });
}

}  // namespace

Outline Arc(const Vec2& centre, float radius, float fromDegrees, float toDegrees, int segments) {
    Outline points;
    for (int i = 0; i <= segments; ++i) {
        const float angle = glm::radians(Lerp(fromDegrees, toDegrees, static_cast<float>(i) / segments));
        points.push_back(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    return points;
}

Outline Circle(float radius, int sides) {
    // Starting half a step round puts the middle of a side on +X, and stopping half a step short
    // avoids a repeated first corner. With 4 sides the corners lie at 45, 135, 225 and 315
    // degrees.
    const float halfStep = 180.0f / sides;
    return Arc({}, radius, halfStep, 360 - halfStep, sides - 1);
}

Outline RoundedRectangle(const Vec2& size, float radius, int segments) {
    const Vec2 half = size / 2.0f;
    return Rounded({half, {-half.x, half.y}, -half, {half.x, -half.y}}, radius, segments);
}

Outline Rounded(const Outline& outline, float reach, int segments) {
    Outline rounded;
    ForEachCorner(outline, [&](const Vec2& before, const Vec2& corner, const Vec2& after) {
        const Vec2 start = MoveTowards(corner, (corner + before) / 2.0f, reach);
        const Vec2 end = MoveTowards(corner, (corner + after) / 2.0f, reach);
        for (int i = 0; i <= segments; ++i) {
            const float t = static_cast<float>(i) / segments;
            // A quadratic curve from `start` to `end`, drawn towards `corner`, with segments + 1
            // points for each corner.
            rounded.push_back(Lerp(Lerp(start, corner, t), Lerp(corner, end, t), t));
        }
    });
    return rounded;
}

Outline Inset(const Outline& outline, float distance) {
    const float turn = SignedArea(outline) < 0 ? -1.0f : 1.0f;
    Outline inset;
    ForEachCorner(outline, [&](const Vec2& before, const Vec2& corner, const Vec2& after) {
        const Vec2 in = Direction(before, corner);
        const Vec2 out = Direction(corner, after);
        // The floor keeps the tip of a sharp spike from shooting through the far side.
        const Vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), 0.4f);
        // For the corner (1, 0) of a unit square that runs from +X towards +Y, the mitre is (1,
        // 1), so the corner moves to (1 - distance, distance) and both sides shift by `distance`.
        inset.push_back(corner + Vec2(-mitre.y, mitre.x) * turn * distance);
    });
    return inset;
}

float SignedArea(const Outline& outline) {
    float twice = 0;
    ForEachCorner(outline, [&](const Vec2&, const Vec2& corner, const Vec2& after) { twice += Cross(corner, after); });
    return twice / 2;
}

std::vector<std::array<int, 3>> Triangulate(const Outline& outline) {
    const float turn = SignedArea(outline) < 0 ? -1.0f : 1.0f;
    std::vector<int> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);

    std::vector<std::array<int, 3>> triangles;
    std::size_t at = 0;
    // A whole round without an ear means that what is left has no area.
    for (std::size_t misses = 0; remaining.size() >= 3 && misses < remaining.size();) {
        const std::size_t count = remaining.size();
        at %= count;
        const std::array triangle{remaining[(at + count - 1) % count], remaining[at], remaining[(at + 1) % count]};
        if (IsEar(outline, remaining, triangle, turn)) {
            triangles.push_back(triangle);
            // `at` now names the next corner, and the smaller shape gets a fresh round of tries. A
            // square yields {3, 0, 1} and then {3, 1, 2}.
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(at));
            misses = 0;
        } else {
            ++at;
            ++misses;
        }
    }
    return triangles;
}

}  // namespace Vrell::Content
