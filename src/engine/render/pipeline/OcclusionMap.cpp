/*
 * Draws boxes that block the view into a small depth picture, and tells which bounds lie wholly
 * behind them. For each view, Begin clears the picture, Add draws the boxes, and Finish sums the
 * pixels up in tiles, which Hides needs before it can answer. Rounding leans towards not hiding: a
 * box fills just the pixels that it covers wholly, at the furthest depth it may have there, while
 * tested bounds count with each pixel they touch, at their nearest depth. Depth is the w of clip
 * space, and infinity marks a pixel that nothing covers.
 */
#include "engine/render/pipeline/OcclusionMap.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace Engine {
namespace {

constexpr int kTile = 8;
constexpr float kUncovered = std::numeric_limits<float>::infinity();

/// The corners of each face of a box, in order round it.
constexpr std::array<std::array<int, 4>, 6> kFaces{{
    {0, 2, 6, 4},
    {1, 3, 7, 5},
    {0, 1, 5, 4},
    {2, 3, 7, 6},
    {0, 1, 3, 2},
    {4, 5, 7, 6},
}};

// Twice the signed area of the triangle between the two, positive when b lies anticlockwise of a.
float Cross(const Vec2& a, const Vec2& b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

OcclusionMap::Box OcclusionMap::Box::Of(const Bounds& local, const Mat4& matrix, int layer) {
    Box box{.layer = layer};
    for (std::size_t i = 0; i < box.corners.size(); ++i) {
        // Bits 0, 1 and 2 of the index choose the far end in x, y and z, so corner 5 has the
        // largest x and z and the smallest y. kFaces depends on this numbering.
        const Vec3 corner{i & 1 ? local.max.x : local.min.x, i & 2 ? local.max.y : local.min.y,
                          i & 4 ? local.max.z : local.min.z};
        box.corners[i] = matrix * Vec4(corner, 1);
        box.bounds.Include(box.corners[i]);
    }
    return box;
}

void OcclusionMap::Begin(const CameraPass& pass) {
    viewProjection = pass.viewProjection;
    eye = pass.position;
    width = kWidth;
    // Follows the shape of the picture, so that 1600 by 900 gets nine rows for 16 columns, and
    // there is at least one row.
    height = std::max(1, static_cast<int>(std::lround(static_cast<float>(kWidth * pass.size.y) /
                                                      static_cast<float>(std::max(pass.size.x, 1)))));
    nearDepth = pass.camera ? pass.camera->nearClip : 0.1f;
    depths.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), kUncovered);
    hasBoxes = false;
}

void OcclusionMap::Add(const Box& box) {
    // Measured to the nearest point of the box. Leaving a box out is harmless: less is hidden.
    if (glm::distance(eye, glm::clamp(eye, box.bounds.min, box.bounds.max)) > kReach) return;
    std::array<Vec4, 8> clip;
    Vec3 centre{};
    for (std::size_t i = 0; i < clip.size(); ++i) {
        clip[i] = viewProjection * Vec4(box.corners[i], 1);
        centre += box.corners[i] / 8.0f;
    }
    std::array<std::array<Vec4, 4>, 3> fronts;
    std::size_t frontCount = 0;
    for (const auto& face : kFaces) {
        const auto at = [&](int corner) { return box.corners[static_cast<std::size_t>(face[corner])]; };
        // The corners in kFaces do not all run the same way round, so the normal may point
        // inwards. The middle of the box settles which way is out.
        Vec3 outwards = glm::cross(at(1) - at(0), at(3) - at(0));
        const Vec3 middle = (at(0) + at(2)) * 0.5f;
        if (glm::dot(outwards, middle - centre) < 0) outwards = -outwards;
        // A face seen from behind lies behind the faces in front of it. A box shows three at most.
        if (glm::dot(outwards, eye - middle) <= 0 || frontCount == fronts.size()) continue;
        for (std::size_t i = 0; i < 4; ++i) fronts[frontCount][i] = clip[static_cast<std::size_t>(face[i])];
        ++frontCount;
    }
    // Project divides by w, so corners nearer than the near plane must not reach it.
    const bool isCut = std::ranges::any_of(clip, [&](const Vec4& corner) { return corner.w < nearDepth; });
    if (isCut) {
        // Where the near plane cuts the box the camera sees into it, and through it: each face hides only itself.
        for (std::size_t i = 0; i < frontCount; ++i) DrawFace(fronts[i]);
        return;
    }
    // Otherwise the faces together fill the box's outline, and the seams between them hide as well.
    std::array<Vec3, 3> planes;
    std::size_t planeCount = 0;
    for (std::size_t i = 0; i < frontCount; ++i) {
        std::array<Corner, 4> face;
        for (std::size_t corner = 0; corner < face.size(); ++corner) face[corner] = Project(fronts[i][corner]);
        // A face seen edge-on has no usable plane and is left out. Should none remain, FillPolygon
        // draws nothing.
        if (const auto plane = PlaneOf(face)) planes[planeCount++] = *plane;
    }
    std::array<Corner, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i) corners[i] = Project(clip[i]);
    std::array<Vec2, 16> room;
    FillPolygon(Outline(corners, room), {planes.data(), planeCount});
}

// Maps -1..1 to pixels, with row 0 at the bottom, so the middle of the view lands at half the
// width and height. Needs a w above 0.
OcclusionMap::Corner OcclusionMap::Project(const Vec4& clip) const {
    return {(Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(width, height), 1 / clip.w};
}

void OcclusionMap::DrawFace(std::span<const Vec4> face) {
    // What lies nearer than the near plane is cut away; a face may then have a corner more.
    std::array<Corner, 5> polygon;
    std::size_t count = 0;
    for (std::size_t i = 0; i < face.size(); ++i) {
        const Vec4& from = face[i];
        const Vec4& to = face[(i + 1) % face.size()];
        const float fromIn = from.w - nearDepth;
        const float toIn = to.w - nearDepth;
        if (fromIn >= 0) polygon[count++] = Project(from);
        // The edge crosses the near plane. With a near depth of 0.1, going from w = 0.3 to w =
        // -0.1 gives 0.2 / 0.4, so the new corner lies halfway, at w = 0.1.
        if ((fromIn >= 0) != (toIn >= 0)) polygon[count++] = Project(glm::mix(from, to, fromIn / (fromIn - toIn)));
    }
    if (count < 3) return;
    const std::span<const Corner> kept{polygon.data(), count};
    const auto plane = PlaneOf(kept);
    if (!plane) return;
    // A face is its own outline.
    std::array<Vec2, 5> outline;
    std::ranges::transform(kept, outline.begin(), &Corner::pixel);
    FillPolygon({outline.data(), count}, {&*plane, 1});
}

std::optional<Vec3> OcclusionMap::PlaneOf(std::span<const Corner> polygon) {
    // One over the depth changes evenly across the picture of a flat face. Its slope comes from the widest triangle.
    const Corner& first = polygon[0];
    float widest = 0;
    Vec3 plane{};
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) {
        const Vec2 a = polygon[i].pixel - first.pixel;
        const Vec2 b = polygon[i + 1].pixel - first.pixel;
        const float doubled = Cross(a, b);
        // Dividing by a small area would magnify rounding errors, so the largest triangle decides.
        if (std::abs(doubled) <= std::abs(widest)) continue;
        widest = doubled;
        const float da = polygon[i].inverseDepth - first.inverseDepth;
        const float db = polygon[i + 1].inverseDepth - first.inverseDepth;
        // Solves for the slope that gives da along a and db along b. For a = (4, 0), b = (0, 2),
        // da = 0.4 and db = 0.1, the area is 8 and the slope (0.1, 0.05).
        plane = {(da * b.y - db * a.y) / doubled, (db * a.x - da * b.x) / doubled, 0};
    }
    if (std::abs(widest) < 1e-6f) return std::nullopt;
    // With this constant, x * plane.x + y * plane.y + plane.z is one over the depth at pixel (x,
    // y).
    plane.z = first.inverseDepth - plane.x * first.pixel.x - plane.y * first.pixel.y;
    return plane;
}

std::span<const Vec2> OcclusionMap::Outline(std::span<const Corner, 8> corners, std::array<Vec2, 16>& room) {
    // The convex hull, lower side then upper.
    std::array<Vec2, 8> points;
    std::ranges::transform(corners, points.begin(), &Corner::pixel);
    // The walk below needs the points from left to right, with ties in x ordered by y.
    std::ranges::sort(points, [](const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::size_t count = 0;
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t floor = count;
        for (const Vec2& point : points) {
            // Drops points that do not make a left turn, those on a straight line included.
            // `floor` keeps the second side from eating into the first.
            while (count >= floor + 2 && Cross(room[count - 1] - room[count - 2], point - room[count - 2]) <= 0)
                --count;
            room[count++] = point;
        }
        --count;  // The last point of one side is the first of the other.
        std::ranges::reverse(points);
    }
    // The span looks into `room`, which the caller must keep for as long as it uses the outline.
    return {room.data(), count};
}

void OcclusionMap::FillPolygon(std::span<const Vec2> outline, std::span<const Vec3> planes) {
    if (outline.size() < 3 || planes.empty()) return;
    Vec2 low(kUncovered);
    Vec2 high(-kUncovered);
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        low = glm::min(low, outline[i]);
        high = glm::max(high, outline[i]);
        area += Cross(outline[i], outline[(i + 1) % outline.size()]);
    }
    const int left = std::max(static_cast<int>(std::floor(low.x)), 0);
    const int right = std::min(static_cast<int>(std::ceil(high.x)), width) - 1;
    const int bottom = std::max(static_cast<int>(std::floor(low.y)), 0);
    const int top = std::min(static_cast<int>(std::ceil(high.y)), height) - 1;
    // Faces from DrawFace may run either way round. Turning the edges of clockwise ones lets a
    // single test serve both.
    const float turn = area > 0 ? 1.0f : -1.0f;

    for (int y = bottom; y <= top; ++y) {
        // Each edge keeps the centres of the pixels that lie wholly inside it to one side of a point on the row.
        const float middle = static_cast<float>(y) + 0.5f;
        float from = static_cast<float>(left) + 0.5f;
        float to = static_cast<float>(right) + 0.5f;
        for (std::size_t i = 0; i < outline.size() && from <= to; ++i) {
            const Vec2& start = outline[i];
            const Vec2 edge = (outline[(i + 1) % outline.size()] - start) * turn;
            // Inside where edge.x * (middle - start.y) - edge.y * (x - start.x) - margin >= 0.
            const float reach =
                edge.x * (middle - start.y) + edge.y * start.x - 0.5f * (std::abs(edge.x) + std::abs(edge.y));
            // The margin in `reach` is how far a pixel's corners can stray from its centre. A
            // right-hand edge at x = 4.3 that rises by 4 gives a reach of 17.2 - 2 = 15.2 and so a
            // limit of 3.8: pixel 3, centred on 3.5, is the last one filled.
            if (edge.y > 0) {
                to = std::min(to, reach / edge.y);
            } else if (edge.y < 0) {
                // Dividing by a negative number turns the comparison round, so this edge limits
                // the row from the left.
                from = std::max(from, reach / edge.y);
            } else if (reach < 0) {
                // A level edge shuts out the whole row or none of it.
                from = to + 1;
            }
        }
        if (from > to) continue;
        const int first = std::max(static_cast<int>(std::ceil(from - 0.5f)), left);
        const int last = std::min(static_cast<int>(std::floor(to - 0.5f)), right);
        for (int x = first; x <= last; ++x) {
            // What the pixel shows lies on one of the planes: it is no further than the furthest that any is in it.
            const Vec2 centre(static_cast<float>(x) + 0.5f, middle);
            float inverse = kUncovered;
            for (const Vec3& plane : planes) {
                const float least =
                    plane.x * centre.x + plane.y * centre.y + plane.z - 0.5f * (std::abs(plane.x) + std::abs(plane.y));
                inverse = std::min(inverse, least);
            }
            // The plane may run to infinity within this pixel, so it sets no depth that can be
            // relied on.
            if (inverse <= 0) continue;
            float& depth = DepthAt(x, y);
            // Of several boxes over one pixel the nearest counts, as it hides whatever lies behind
            // it by itself.
            depth = std::min(depth, 1 / inverse);
            hasBoxes = true;
        }
    }
}

void OcclusionMap::Finish() {
    // Rounds up, so that a partial tile at the border counts: 100 pixels need 13 columns.
    const int columns = (width + kTile - 1) / kTile;
    const int rows = (height + kTile - 1) / kTile;
    tileDepths.assign(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            float& tile = tileDepths[CellIndex(x / kTile, y / kTile, columns)];
            // A tile keeps the furthest depth of its pixels, so a single uncovered one makes it
            // infinite.
            tile = std::max(tile, DepthAt(x, y));
        }
    }
}

bool OcclusionMap::Hides(const Bounds& bounds) const {
    if (!hasBoxes || bounds.IsEmpty()) return false;
    Vec2 low(kUncovered);
    Vec2 high(-kUncovered);
    float nearest = kUncovered;
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner{i & 1 ? bounds.max.x : bounds.min.x, i & 2 ? bounds.max.y : bounds.min.y,
                          i & 4 ? bounds.max.z : bounds.min.z};
        const Vec4 clip = viewProjection * Vec4(corner, 1);
        // Bounds that reach past the near plane cannot be projected, and count as seen.
        if (clip.w < nearDepth) return false;
        const Vec2 pixel = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(width, height);
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
        nearest = std::min(nearest, clip.w);
    }
    const int left = std::max(static_cast<int>(std::floor(low.x)), 0);
    // Takes in each pixel that the bounds touch, even in part, whereas FillPolygon leaves partly
    // covered ones out.
    const int right = std::min(static_cast<int>(std::floor(high.x)), width - 1);
    const int bottom = std::max(static_cast<int>(std::floor(low.y)), 0);
    const int top = std::min(static_cast<int>(std::floor(high.y)), height - 1);
    // Off the picture there is no depth to compare with, so nothing is claimed to be hidden.
    if (left > right || bottom > top) return false;

    const int columns = (width + kTile - 1) / kTile;
    for (int tileY = bottom / kTile; tileY <= top / kTile; ++tileY) {
        for (int tileX = left / kTile; tileX <= right / kTile; ++tileX) {
            // If the furthest depth in the tile is 30 and the bounds begin at 40, the whole tile
            // hides them. Otherwise its pixels decide one by one.
            if (tileDepths[CellIndex(tileX, tileY, columns)] < nearest) continue;
            for (int y = std::max(bottom, tileY * kTile); y <= std::min(top, tileY * kTile + kTile - 1); ++y) {
                for (int x = std::max(left, tileX * kTile); x <= std::min(right, tileX * kTile + kTile - 1); ++x) {
                    // One pixel that is uncovered, or no nearer than the bounds, is enough for
                    // them to be seen.
                    if (DepthAt(x, y) >= nearest) return false;
                }
            }
        }
    }
    return true;
}

}  // namespace Engine
