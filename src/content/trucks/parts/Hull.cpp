/*
 * Turns a stack of levels into a rounded shell and lays patches on its surface. At interpolates
 * the plan between two levels, and FrontAt adds the bow and the rounded corners; skin, patches and
 * bands take their points from these, which is why they fit each other. Each shape is a list of
 * rows, one for each height, with equally many points in every row. The hull needs at least two
 * levels, in rising order, before it is asked for anything.
 */
#include "content/trucks/parts/Hull.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

constexpr float kBackCorner = 0.09f;

/// The front of the plan at one height, from the right side round to the left.
Points FrontCurve(const Hull& hull, float y) {
    // Half the width of the front between its two rounded corners.
    const float flat = hull.At(y).halfWidth - hull.corner;
    std::vector<float> across;
    for (const Vec2& point : Arc({flat, 0}, hull.corner, 0, 90, 4)) across.push_back(point.x);
    across.insert(across.end(), {flat * 2 / 3, flat / 3, 0});
    // Starts one before the last entry, so the middle is not repeated, and mirrors the rest in
    // reverse order.
    for (std::size_t i = across.size() - 1; i-- > 0;) across.push_back(-across[i]);

    Points curve;
    for (const float x : across) curve.emplace_back(x, y, hull.FrontAt(x, y));
    return curve;
}

/// The heights at which a patch needs a row of points: its own corners, and the levels that it crosses.
std::vector<float> RowHeights(const Hull& hull, const Outline& patch) {
    std::vector<float> heights;
    for (const Vec2& point : patch) heights.push_back(point.y);
    const auto [low, high] = std::ranges::minmax(heights);
    // Levels outside the patch are clamped onto its ends and then dropped as repeats. A patch from
    // 1 to 2 over levels at 0.5, 1.5 and 2.5 gets rows at 1, 1.5 and 2.
    for (const Hull::Level& level : hull.levels) heights.push_back(std::clamp(level.y, low, high));
    std::ranges::sort(heights);
    const auto repeats = std::ranges::unique(heights, [](float a, float b) { return std::abs(b - a) < 1e-4f; });
    heights.erase(repeats.begin(), repeats.end());
    return heights;
}

/// Where a convex outline begins and ends at one height.
Vec2 SpanAt(const Outline& patch, float y) {
    // Starts inside out, so the first point found sets both ends. `y` must lie within the patch,
    // or it stays that way.
    Vec2 span{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    const auto include = [&](float x) { span = {std::min(span.x, x), std::max(span.y, x)}; };
    for (std::size_t i = 0; i < patch.size(); ++i) {
        const Vec2& a = patch[i];
        const Vec2& b = patch[(i + 1) % patch.size()];
        // Wider than the tolerance in RowHeights, so a corner whose height was merged into a
        // neighbour's is still found.
        if (std::abs(a.y - y) < 2e-4f) include(a.x);
        // True only when the ends differ in height, so the interpolation never divides by zero on
        // a level edge.
        if ((a.y < y) != (b.y < y)) include(Lerp(a.x, b.x, InverseLerp(a.y, b.y, y)));
    }
    return span;
}

}  // namespace

void Hull::RoundOff(float radius) {
    // A copy, because push_back can move the levels and each new one is measured from the old top.
    const Level last = levels.back();
    // Begins at 30 degrees, as 0 would repeat the last level. A radius of 0.1 adds levels 0.05,
    // 0.087 and 0.1 up, with the sides drawn in by 0.013, 0.05 and 0.1.
    for (const Vec2& point : Arc({}, radius, 30, 90, 2)) {
        const float inset = radius - point.x;
        levels.push_back(
            {last.y + point.y, last.front - inset * 1.4f, last.back + inset * 0.6f, last.halfWidth - inset});
    }
}

Hull::Level Hull::At(float y) const {
    // The search leaves out the first and last level, so there is a pair to interpolate even for a
    // height beyond either end.
    const auto above =
        std::find_if(levels.begin() + 1, levels.end() - 1, [y](const Level& level) { return level.y >= y; });
    const Level& below = *(above - 1);
    const float t = InverseLerp(below.y, above->y, y);
    return {y, Lerp(below.front, above->front, t), Lerp(below.back, above->back, t),
            Lerp(below.halfWidth, above->halfWidth, t)};
}

float Hull::FrontAt(float x, float y) const {
    const Level level = At(y);
    const float share = x / level.halfWidth;
    const float intoCorner = std::clamp(std::abs(x) - (level.halfWidth - corner), 0.0f, corner);
    // Gives `front` in the middle, where the corner terms cancel, and `front - bow - corner` at
    // the full half width. The clamp above keeps the root real for an x beyond the side.
    return level.front - bow * share * share - corner + std::sqrt(corner * corner - intoCorner * intoCorner);
}

void Hull::Skin(MeshBuilder& mesh) const {
    std::vector<Points> sections;
    for (const Level& level : levels) {
        Points ring = FrontCurve(*this, level.y);
        const float x = level.halfWidth - kBackCorner;
        const float z = level.back + kBackCorner;
        // Carries on where the front curve ends, on the left, and goes round the back to the
        // right.
        for (const Outline& arc : {Arc({-x, z}, kBackCorner, 180, 270, 2), Arc({x, z}, kBackCorner, 270, 360, 2)}) {
            for (const Vec2& point : arc) ring.emplace_back(point.x, level.y, point.y);
        }
        sections.push_back(std::move(ring));
    }
    mesh.Loft(sections);
}

void Hull::PatchFront(MeshBuilder& mesh, const Outline& patch, float lift) const {
    std::vector<Points> rows;
    for (const float y : RowHeights(*this, patch)) {
        const Vec2 span = SpanAt(patch, y);
        Points& row = rows.emplace_back();
        // The columns crowd towards the ends, where the corners curve most.
        for (const Vec2& step : Arc({}, 1, 0, 180, 10)) {
            // The steps run from 1 to -1, so a row goes from right to left, as in FrontCurve.
            const float x = Lerp(span.x, span.y, (step.x + 1) / 2);
            // In the middle the lift is straight ahead; towards the sides it also pushes outwards,
            // so the patch clears the corners.
            row.emplace_back(x + lift * x / At(y).halfWidth, y, FrontAt(x, y) + lift);
        }
    }
    mesh.Sheet(rows);
}

void Hull::PatchBack(MeshBuilder& mesh, const Outline& patch, float lift) const {
    std::vector<Points> rows;
    for (const float y : RowHeights(*this, patch)) {
        const Vec2 span = SpanAt(patch, y);
        const float z = At(y).back - lift;
        // Left to right, against the order of the front, so that the sheet faces backwards.
        rows.push_back({{span.x, y, z}, {span.y, y, z}});
    }
    mesh.Sheet(rows);
}

void Hull::PatchSides(MeshBuilder& mesh, const Outline& patch, float lift) const {
    std::vector<Points> rows;
    for (const float y : RowHeights(*this, patch)) {
        const Vec2 span = SpanAt(patch, y);
        // Follows only the flat of the side, so a patch should stay behind SideStartAt.
        const float x = At(y).halfWidth + lift;
        rows.push_back({{x, y, span.x}, {x, y, span.y}});
    }
    mesh.Mirrored([&] { mesh.Sheet(rows); });
}

void Hull::Band(MeshBuilder& mesh, float low, float high, float end, float lift) const {
    std::vector<Points> rows;
    // Two points are enough here, as only their heights are used.
    for (const float y : RowHeights(*this, {{0, low}, {0, high}})) {
        const float halfWidth = At(y).halfWidth;
        Points row = FrontCurve(*this, y);
        // These two points carry the stripe back along the sides, the right one first to match the
        // curve's order.
        row.insert(row.begin(), Vec3(halfWidth, y, end));
        row.emplace_back(-halfWidth, y, end);
        for (Vec3& point : row) point += Vec3(lift * point.x / halfWidth, 0, lift);
        rows.push_back(std::move(row));
    }
    mesh.Sheet(rows);
}

}  // namespace Vrell::Content
