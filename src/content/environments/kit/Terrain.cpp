/*
 * Works out a grid of ground heights from junctions, noise, paving and water, then turns it into
 * drawn faces, collision and minimap shapes. The constructor finds the nearest paving for the
 * corners, blends from its height into wild land and lets water cut through last. From then on the
 * heights stay as they are, and drawing, collision and `HeightAt` read the same corners. They also
 * split a cell along the same diagonal, which keeps seen, solid and queried ground in agreement.
 */
#include "content/environments/kit/Terrain.h"

#include "content/environments/Environments.h"
#include "content/props/Finishes.h"
#include "content/props/Materials.h"
#include "content/props/Noise.h"
#include "engine/core/Parallel.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

using Environments::kWaterLevel;

constexpr float kBedHeight = kWaterLevel - 4;
constexpr float kBankWidth = 26;
constexpr float kValleyWidth = 130;
/// The land is level this far from paving, so that no triangle that reaches under it rises through it.
constexpr float kLevelMargin = Terrain::kCell;
constexpr float kBlendReach = 80;

Vec2 InPlan(const Vec3& point) {
    return {point.x, point.z};
}

/// The point of the segment that is nearest in plan.
Vec3 NearestOn(const Vec3& from, const Vec3& to, const Vec3& point) {
    // The share along the segment is measured in plan, but the height is interpolated with it, so
    // a climbing road gives its own height at that place. The ends must lie apart in plan, since
    // the share is divided by their squared distance.
    const Vec3 along = Flat(to - from);
    return Lerp(from, to, glm::dot(Flat(point - from), along) / glm::dot(along, along));
}

/// Wild land falls gently towards water, before it comes to the bank.
float InValley(float height, float fromWater) {
    // A height of 20 m becomes 10 m at 65 m from the water, and 0 at its edge.
    return height * glm::smoothstep(0.0f, kValleyWidth, fromWater);
}

float OnBank(float height, float fromWater) {
    return Lerp(kBedHeight, height, glm::smoothstep(0.0f, kBankWidth, fromWater));
}

/// The height of the junctions around, the nearest counting most.
float BaseHeight(const RoadMap& map, const Vec3& point) {
    float sum = 0;
    // Not quite zero, so that a map without junctions gives 0 instead of 0 / 0.
    float weights = 1e-20f;
    for (const Junction& junction : map.Junctions()) {
        const Vec3 away = Flat(junction.position - point);
        // The 1 keeps the weight finite right on a junction. Junctions 10 m and 20 m away weigh 1
        // / 10201 and 1 / 160801, about 16 to 1.
        const float squared = glm::dot(away, away) + 1;
        sum += junction.position.y / (squared * squared);
        weights += 1 / (squared * squared);
    }
    return sum / weights;
}

/// Charts the part of a triangle that is under water.
void ChartWater(Surfaces& surfaces, const Face& triangle) {
    // Walking round the edges keeps wet corners and adds the points where the water line is
    // crossed. One wet corner gives three points, two give four and three give three, so a `Face`
    // holds every outcome; with three, the last is repeated.
    Face wet;
    std::size_t count = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const Vec3& from = triangle[i];
        const Vec3& to = triangle[(i + 1) % 3];
        if (from.y < kWaterLevel) wet[count++] = from;
        if ((from.y < kWaterLevel) != (to.y < kWaterLevel))
            wet[count++] = Lerp(from, to, InverseLerp(from.y, to.y, kWaterLevel));
    }
    if (count > 0) surfaces.Chart(MapInk::Water, {wet[0], wet[1], wet[2], wet[count - 1]});
}

std::array<Face, 2> Halves(const Face& cell) {
    return {{{cell[0], cell[1], cell[2], cell[2]}, {cell[0], cell[2], cell[3], cell[3]}}};
}

}  // namespace

Field River(const Outline& course, float width) {
    // The smoothed line is built once and kept in the field, as each query runs over the whole of
    // it.
    return [line = Resampled(Filleted(Section(course, Axis::Y, 0), 120), 40), width](const Vec2& place) {
        const Vec3 point{place.x, 0, place.y};
        float distance = std::numeric_limits<float>::max();
        for (std::size_t i = 1; i < line.size(); ++i) {
            distance = std::min(distance, glm::distance(point, NearestOn(line[i - 1], line[i], point)));
        }
        return distance - width / 2;
    };
}

Field Lake(const Vec2& centre, float radius) {
    return
        [=](const Vec2& place) { return glm::distance(place, centre) - radius * (0.8f + 0.4f * Noise(place / 60.0f)); };
}

Field Either(const Field& first, const Field& second) {
    return [=](const Vec2& place) { return std::min(first(place), second(place)); };
}

// `form` has to be declared before `heights`, whose size is read from it: 112 cells need 113 by
// 113 corners, which is 12769.
Terrain::Terrain(Landform landform, const RoadMap& map, const std::vector<Plot>& plots)
    : form(std::move(landform)), heights(IndexOf(form.cells, form.cells) + 1) {
    // A road that climbs and bends strays further from the plane of a triangle beneath it.
    const float clearance = form.hills > 0 ? 0.35f : 0.1f;
    const std::vector<Nearest> paving = FindPaving(map, plots);
    // Each corner's height is its own, so rows are worked out side by side.
    ForEachAtOnce(static_cast<std::size_t>(form.cells) + 1, [&](std::size_t index) {
        const int row = static_cast<int>(index);
        for (int column = 0; column <= form.cells; ++column) {
            const Vec3 point = Corner(column, row);
            const Nearest& nearest = paving[IndexOf(column, row)];
            // Rows run at the same time, so `fromWater` may be called from several threads at once
            // and must not change shared state.
            const float fromWater = form.fromWater(InPlan(point));
            const float wild = InValley(BaseHeight(map, point) + Relief(InPlan(point)), fromWater);
            // Within 12 m of paving the land keeps its height, at 46 m it is half wild and from 80
            // m wholly so. A corner that found no paving still has the largest float as its
            // distance, and is wild too.
            const float dry = Lerp(nearest.height, wild, glm::smoothstep(kLevelMargin, kBlendReach, nearest.distance));
            // The clearance keeps the ground just beneath the paving. Water comes last, so it cuts
            // its bed even where a road crosses.
            heights[IndexOf(column, row)] = OnBank(dry - clearance, fromWater);
        }
    });
}

Vec3 Terrain::Corner(int column, int row) const {
    return {kCell * static_cast<float>(column) - Reach(), heights[IndexOf(column, row)],
            kCell * static_cast<float>(row) - Reach()};
}

std::vector<Terrain::Nearest> Terrain::FindPaving(const RoadMap& map, const std::vector<Plot>& plots) const {
    std::vector<Nearest> paving(heights.size());
    const auto around = [&](const Vec3& centre, float radius, const auto& measure) {
        const auto cellOf = [&](float offset) {
            return glm::clamp(glm::ivec2((InPlan(centre) + offset + Reach()) / kCell), 0, form.cells);
        };
        // Measuring only a square around each piece spares comparing every corner with every road.
        // The extra cell on the high side makes up for rounding down.
        const glm::ivec2 low = cellOf(-radius - kBlendReach);
        const glm::ivec2 high = cellOf(radius + kBlendReach + kCell);
        for (int row = low.y; row <= high.y; ++row) {
            for (int column = low.x; column <= high.x; ++column) {
                const Nearest found = measure(Corner(column, row));
                Nearest& known = paving[IndexOf(column, row)];
                // Inside the verge edge a road's distance is negative, so it beats a plot, whose
                // least is 0. On a tie the first one found stays, and plots come before roads.
                if (found.distance < known.distance) known = found;
            }
        }
    };
    for (const Plot& plot : plots) {
        around(plot.centre.position, glm::length(plot.size) / 2, [&](const Vec3& point) {
            return Nearest{plot.DistanceTo(point), plot.centre.position.y};
        });
    }
    for (const Road& road : map.Roads()) {
        for (std::size_t i = 1; i < road.centreLine.size(); ++i) {
            around(road.centreLine[i], Road::kVergeEdge, [&](const Vec3& point) {
                const Vec3 on = NearestOn(road.centreLine[i - 1], road.centreLine[i], point);
                return Nearest{glm::length(Flat(point - on)) - Road::kVergeEdge, on.y};
            });
        }
    }
    return paving;
}

float Terrain::Relief(const Vec2& place) const {
    const float rolling = 0.75f * Noise(place / 150.0f + 7.0f) + 0.25f * Noise(place / 48.0f);
    // The larger of the two axes makes the slope follow the square edge. With 112 cells it rises
    // between 522 m and 642 m from the origin.
    const float outwards = glm::smoothstep(Reach() - 150, Reach() - 30, std::max(std::abs(place.x), std::abs(place.y)));
    return form.hills * std::max(rolling * 1.4f - 0.4f, -0.08f) + form.rim * outwards * (0.4f + rolling);
}

float Terrain::HeightAt(const Vec3& point) const {
    // The small step back from the far edge keeps the next corner inside the grid. Points beyond
    // the grid take the height of its edge.
    const Vec2 inCells = glm::clamp((InPlan(point) + Reach()) / kCell, 0.0f, static_cast<float>(form.cells) - 0.001f);
    const glm::ivec2 cell = inCells;
    const Vec2 within = glm::fract(inCells);
    const float first = heights[IndexOf(cell.x, cell.y)];
    const float last = heights[IndexOf(cell.x + 1, cell.y + 1)];
    // The third corner is the one on the point's side of the diagonal. With heights 0, 2 and 3 for
    // `first`, `middle` and `last`, a point at (0.75, 0.25) gets 1.5 + 0.25 = 1.75.
    const float middle = heights[within.x > within.y ? IndexOf(cell.x + 1, cell.y) : IndexOf(cell.x, cell.y + 1)];
    return first + (middle - first) * std::max(within.x, within.y) + (last - middle) * std::min(within.x, within.y);
}

Color Terrain::ColorAt(const Vec3& point, float steepness) const {
    const float mottle = 0.6f * Noise(InPlan(point) / 70.0f) + 0.4f * Noise(InPlan(point) / 21.0f);
    Color color = Lerp(form.ground, form.patches, glm::smoothstep(0.35f, 0.7f, mottle));
    // Steepness is 0 on the level and 1 on a wall; rock starts to show at a slope of about 31
    // degrees and has taken over by about 46.
    color = Lerp(color, form.cliff, glm::smoothstep(0.14f, 0.3f, steepness));
    color = Lerp(color, form.summit, glm::smoothstep(0.6f, 0.85f, point.y / form.peaks));
    if (form.repaint) color = form.repaint(point, color);
    // The shore goes on after `repaint`, so a custom colour cannot hide it. Its limits run from
    // high to low, which makes the share grow towards the water.
    return Lerp(color, form.shore, InverseLerp(kWaterLevel + 2.2f, kWaterLevel + 0.5f, point.y));
}

void Terrain::DrawLand(Surfaces& surfaces, const Face& face) const {
    // This comes before the return below, so that deep water is on the minimap although its bed is
    // not drawn.
    ChartWater(surfaces, face);
    if (std::ranges::max(face, {}, [](const Vec3& corner) { return corner.y; }).y < kWaterLevel) return;
    const float steepness = 1 - std::abs(Normalized(glm::cross(face[1] - face[0], face[2] - face[0])).y);
    std::array<Color, 4> colors;
    for (std::size_t i = 0; i < 3; ++i) colors[i] = ColorAt(face[i], steepness);
    const bool isNear = std::max(std::abs(face[0].x), std::abs(face[0].z)) < Reach() - 1;
    surfaces.Draw(isNear ? Finishes::Soil() : Materials::Matte(), face, colors);
}

void Terrain::DrawWater(Surfaces& surfaces, Face bed) const {
    if (std::ranges::none_of(bed, [](const Vec3& corner) { return corner.y < kWaterLevel; })) return;
    std::array<Color, 4> colors;
    // The depth must be read before the corner is lifted to the surface; 2 m of water gives a
    // colour halfway to `deep`. `bed` is a copy, so the caller's face keeps its heights.
    for (std::size_t i = 0; i < bed.size(); ++i) {
        colors[i] = Lerp(form.shallows, form.deep, InverseLerp(kWaterLevel, kBedHeight, bed[i].y));
        bed[i].y = kWaterLevel;
    }
    surfaces.Draw(Finishes::Water(), bed, colors);
}

/// Rings of ever larger squares, which rise from the edge of the grid to a range of peaks. They stay sea where the
/// water goes on that far.
void Terrain::DrawHorizon(Surfaces& surfaces) const {
    constexpr int kAround = 112;
    const Outline rings{{0, 0}, {55, 0.45f}, {130, 0.85f}, {210, 1.15f}, {330, 0.6f}, {1500, 0}};  // Outwards, height.
    const auto pointAt = [&](std::size_t ring, int step) {
        // Step 112 wraps to step 0 and gives the very same point, which closes the ring. Each side
        // has 28 steps.
        const int index = step % kAround;
        const float along = static_cast<float>(index % (kAround / 4)) / (kAround / 8.0f) - 1;
        const int side = index * 4 / kAround;
        const Vec3 outwards = AngleAxis(static_cast<float>(90 * side), kUp) * Vec3(along, 0, 1);
        const Vec3 point = outwards * (Reach() + rings[ring].x);
        // The innermost ring takes its heights from the grid, so that the mountains start where
        // the land ends.
        if (ring == 0) return point + kUp * HeightAt(point);
        const float crags = 0.85f * Noise(InPlan(point) / 150.0f) + 0.3f * Scramble(index, static_cast<int>(ring));
        const float height = form.rim * 0.6f + form.peaks * rings[ring].y * crags;
        const float fromWater = form.fromWater(InPlan(point));
        return point + kUp * OnBank(InValley(height, fromWater), fromWater);
    };
    for (std::size_t ring = 1; ring < rings.size(); ++ring) {
        for (int i = 0; i < kAround; ++i) {
            const Face face{pointAt(ring - 1, i), pointAt(ring, i), pointAt(ring, i + 1), pointAt(ring - 1, i + 1)};
            for (const Face& half : Halves(face)) DrawLand(surfaces, half);
            DrawWater(surfaces, face);
        }
    }
}

void Terrain::AddTo(Surfaces& surfaces) const {
    for (int row = 0; row < form.cells; ++row) {
        for (int column = 0; column < form.cells; ++column) {
            const Face cell{Corner(column, row), Corner(column, row + 1), Corner(column + 1, row + 1),
                            Corner(column + 1, row)};
            // Collision is needed even when nothing is drawn, so it comes before that check. It
            // stops just past the drivable part: with 112 cells, at cells whose first corner is
            // within 588 m.
            if (std::max(std::abs(cell[0].x), std::abs(cell[0].z)) <= DrivableReach() + kCell) surfaces.MakeSolid(cell);
            if (!surfaces.IsDrawn()) continue;
            for (const Face& half : Halves(cell)) DrawLand(surfaces, half);
            DrawWater(surfaces, cell);
        }
    }
    if (!surfaces.IsDrawn()) return;
    surfaces.Chart(MapInk::Land, Plot{{}, Vec2(4 * Reach())}.Corners());
    DrawHorizon(surfaces);
}

}  // namespace Vrell::Content
