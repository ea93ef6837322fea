/*
 * Builds ramps and raised roads, each as a child object with a collider and static meshes. A
 * road's centre line becomes stations, and Swept turns an outline into one row of points for each
 * station; such rows serve both the collider and the lofted meshes, so the two flare alike. The
 * collider is added outside ShowOnce, which does nothing in a run that does not draw.
 */
#include "content/props/CourseProps.h"
#include "content/props/Finishes.h"
#include "content/props/Materials.h"
#include "content/props/Model.h"
#include "engine/physics/Collider.h"
#include "game/utility/Layers.h"

using namespace Engine;

namespace Vrell::Content::Props {
namespace {

constexpr Color kDeck = Color::Hex(0x5A5F68);
constexpr Color kGirder = Color::Hex(0xC9C6BD);
constexpr float kDeckThickness = 0.7f;
constexpr float kRailHeight = 0.9f;
constexpr float kRailWidth = 0.35f;
constexpr float kSupportSpacing = 18;
constexpr float kFlareLength = 14;

/// A place along the deck, and how much wider than elsewhere each side is there.
struct Station {
    Spot spot;
    float flare = 0;
};

std::vector<Station> StationsOf(const Points& centreLine, const RaisedRoadStyle& style) {
    const float length = std::min(kFlareLength, LengthOf(centreLine));
    std::vector<Station> stations;
    float metres = 0;
    for (const Spot& spot : SpotsOf(centreLine)) {
        if (!stations.empty()) metres += glm::distance(stations.back().spot.position, spot.position);
        // The flare fades evenly from its full value at the start to none after 14 m, or at the
        // end of a shorter road; 7 m along a long one it is half.
        stations.push_back({spot, style.flare * Clamp01(1 - metres / length)});
    }
    return stations;
}

/// An outline, as seen from behind, at each station. Its points near the middle do not flare.
std::vector<Points> Swept(const std::vector<Station>& stations, const Outline& outline) {
    std::vector<Points> rows;
    for (const auto& [spot, flare] : stations) {
        Points& row = rows.emplace_back();
        for (const Vec2& point : outline) {
            // Only points more than 1 from the middle move, so the centre dashes keep their width
            // while edges, rails and side stripes spread. A deck must be more than 2 wide for its
            // edges to flare.
            const float outwards = std::abs(point.x) > 1 ? std::copysign(flare, point.x) : 0;
            row.push_back(spot.ToWorld({point.x + outwards, point.y, 0}));
        }
    }
    return rows;
}

void AddSkinCollider(SceneObject& object, const std::vector<Points>& rows) {
    Points vertices;
    std::vector<std::uint32_t> indices;
    // There must be at least one row, and all must be equally long, since the first one's length
    // is the stride through them.
    const auto width = static_cast<std::uint32_t>(rows.front().size());
    for (const Points& row : rows) vertices.insert(vertices.end(), row.begin(), row.end());
    for (std::uint32_t i = 0; i + width + 1 < vertices.size(); ++i) {
        // With rows of 4, vertex 0 gives {0, 4, 5} and {0, 5, 1}; vertex 3 is skipped, as it would
        // join the end of one row to the start of the next.
        if ((i + 1) % width != 0) indices.insert(indices.end(), {i, i + width, i + width + 1, i, i + width + 1, i + 1});
    }
    object.AddComponent<MeshCollider>([&](MeshCollider& collider) { collider.SetMesh(vertices, indices); });
}

void PaintDeck(MeshBuilder& mesh, const Points& centreLine, const RaisedRoadStyle& style) {
    constexpr float kLift = 0.02f;
    const float half = style.width / 2;
    const std::vector<Station> stations = StationsOf(Resampled(centreLine, 2), style);
    for (std::size_t i = 1; i < stations.size(); ++i) {
        const auto stripe = [&](float left, float right) {
            mesh.Sheet(Swept({stations[i - 1], stations[i]}, {{left, kLift}, {right, kLift}}));
        };
        mesh.Use(Finishes::RoadPaint(), i % 2 == 0 ? style.trim : kLineWhite);
        stripe(-half, -half + 0.5f);
        stripe(half - 0.5f, half);
        mesh.Paint(kLineWhite);
        // Pieces 1, 4, 7 and so on carry the dash, which leaves two bare pieces between dashes.
        if (i % 3 == 1) stripe(-0.1f, 0.1f);
    }
}

void AddSupports(MeshBuilder& mesh, const Points& centreLine, const RaisedRoadStyle& style) {
    const float length = LengthOf(centreLine);
    // At least 2, so that the division by count - 1 below is defined. A length of 50 gives 3
    // supports, at 1.5, 25 and 48.5.
    const int count = std::max(2, static_cast<int>(length / kSupportSpacing) + 1);
    for (int i = 0; i < count; ++i) {
        const Spot spot = SpotAlong(centreLine, Lerp(1.5f, length - 1.5f, static_cast<float>(i) / (count - 1.0f)));
        if (style.isBridging && style.isBridging(spot.position)) continue;
        mesh.At(spot.position, spot.Rotation(), [&] {
            mesh.Paint(kGirder).Box({0, -1.1f, 0}, {style.width * 0.85f, 1, 1.3f});
            mesh.Mirrored([&] {
                const float x = style.width * 0.28f;
                // Heights here are relative to the spot, so the spot's own is taken off: under a
                // deck at 6 with its foot at 0, the legs start at -6.
                mesh.Cylinder({x, style.footHeight - spot.position.y, 0}, {x, -1.2f, 0}, 0.55f, 8);
            });
        });
    }
}

}  // namespace

SceneObject& Ramp(SceneObject& parent, const Spot& spot, const Vec3& size) {
    SceneObject& object = parent.AddChild("Ramp", spot.position, spot.Rotation());
    const float half = size.x / 2;
    const Outline side{{0, 0}, {size.z, size.y}, {size.z, 0}};
    const Points left = Section(side, Axis::X, -half);
    const Points right = Section(side, Axis::X, half);
    // The first and last rows repeat a single corner, so they shrink to a point and close the
    // ramp's two sides with a triangle each. Rows do not wrap round, so the underside stays open.
    AddSkinCollider(object, {Points(3, left[0]), left, right, Points(3, right[0])});
    ShowOnce(object, [&](MeshBuilder& mesh) {
        mesh.Smoothing(0).Paint(kLineYellow).Extrude(side, Axis::X, -half, half);
        const auto onSlope = [&](float x, float along) { return Vec3(x, size.y * along + 0.02f, size.z * along); };
        mesh.Use(Finishes::RoadPaint(), Color::Hex(0x33363C));
        for (const float along : {0.08f, 0.36f, 0.64f}) {
            mesh.Mirrored([&] {
                // The middle of each mark lies 0.16 of the slope further on than its outer end, so
                // with its mirror image it points up the ramp.
                mesh.Polygon({onSlope(0, along + 0.16f), onSlope(0, along + 0.29f),
                              onSlope(half * 0.85f, along + 0.13f), onSlope(half * 0.85f, along)},
                             kUp);
            });
        }
    });
    return object;
}

SceneObject& RaisedRoad(SceneObject& parent, const Points& centreLine, const RaisedRoadStyle& style) {
    SceneObject& object = parent.AddChild("Raised Road");
    const std::vector<Station> stations = StationsOf(centreLine, style);
    const float half = style.width / 2;
    const float outer = half + (style.rails ? kRailWidth : 0);
    Outline section{{-outer, -kDeckThickness}, {-half, 0}, {half, 0}, {outer, -kDeckThickness}};
    if (style.rails) {
        // Inserting at the back first keeps index 1 right for the second insert. The outline then
        // goes up and over the left rail, across the deck, and up and over the right one.
        section.insert(section.begin() + 3, {{half, kRailHeight}, {outer, kRailHeight}});
        section.insert(section.begin() + 1, {{-outer, kRailHeight}, {-half, kRailHeight}});
    }
    AddSkinCollider(object, Swept(stations, section));

    ShowOnce(
        object,
        [&](MeshBuilder& mesh) {
            mesh.Paint(kDeck).Loft(
                Swept(stations, {{-half, 0}, {half, 0}, {half, -kDeckThickness}, {-half, -kDeckThickness}}));
            const float top = style.rails ? kRailHeight : 0;
            const float edge = half + (style.rails ? kRailWidth : 0.2f);
            for (const float side : {-1.0f, 1.0f}) {
                mesh.Use(Materials::NightGlow(), style.trim)
                    .Loft(Swept(stations, {{side * half, top},
                                           {side * edge, top},
                                           {side * edge, -kDeckThickness},
                                           {side * half, -kDeckThickness}}));
            }
            AddSupports(mesh.Use(Materials::Matte()), centreLine, style);
            PaintDeck(mesh, centreLine, style);
        },
        Layers::kDefault);
    return object;
}

}  // namespace Vrell::Content::Props
