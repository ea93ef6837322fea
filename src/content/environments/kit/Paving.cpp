/*
 * Turns a road map into faces that are drawn, made solid and charted on the map. `Paver` cuts a
 * road into stretches on land and on bridges, and closes junctions with fans of triangles around
 * their middles. Roads and junctions both describe an edge as a row of spots with the verge on the
 * right, so `LayVerge` serves for either side of a road and for the corners. The bodies of bridges
 * are meshes of their own, apart from the shared `Surfaces`.
 */
#include "content/environments/kit/Paving.h"

#include "content/environments/Environments.h"
#include "content/props/CourseProps.h"
#include "content/props/Finishes.h"
#include "content/props/Model.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

using Spots = std::vector<Spot>;

constexpr float kHalf = Road::kHalfWidth;
constexpr float kVerge = Road::kVergeEdge - Road::kHalfWidth;
constexpr float kKerbHeight = 0.12f;
// Lifts markings just clear of the surface, since two faces at the same height would flicker
// through each other.
constexpr float kPaintHeight = 0.012f;
const Vec2 kBankFoot{kVerge + 3, -0.9f};  ///< From the edge of the carriageway.

/// The face between two spots, and two (right, up) offsets from them.
Face Between(const Spot& from, const Spot& to, const Vec2& left, const Vec2& right) {
    // Goes forward along the left offset and back along the right one. Different heights for the
    // two give a slope, and the same distance to the right for both gives an upright wall.
    return {from.ToWorld({left, 0}), to.ToWorld({left, 0}), to.ToWorld({right, 0}), from.ToWorld({right, 0})};
}

/// The right edge of the carriageway, for traffic that goes with the spots or against them.
Spots EdgeOf(Spots centre, bool against) {
    // For the other direction the row is reversed and each spot turned by 180 degrees, which puts
    // the verge on the right again.
    if (against) std::ranges::reverse(centre);
    for (Spot& spot : centre) spot = spot.Moved(against ? -kHalf : kHalf, 0, against ? 180 : 0);
    return centre;
}

/// Without the spots in the middle of a level straight.
Spots Thinned(const Spots& spots) {
    Spots kept{spots.front()};
    for (std::size_t i = 1; i < spots.size(); ++i) {
        // Looks one spot ahead, from the last one kept: if that lies more than 2 millimetres off
        // the straight or the level, this spot is needed. It is also kept where the face would
        // grow beyond 45 metres: with spots 10 apart, the one at 40 stays because the next is at
        // 50. The last spot is kept in any case, so the stretch keeps its full length.
        const Vec3 next = kept.back().ToLocal(spots[std::min(i + 1, spots.size() - 1)].position);
        if (i + 1 == spots.size() || std::abs(next.x) + std::abs(next.y) > 0.002f || next.z > 45)
            kept.push_back(spots[i]);
    }
    return kept;
}

/// The edge of a junction from one arm to the next clockwise, with the verge on its right.
Spots CornerOf(const Junction& junction, int arm) {
    constexpr int kSteps = 8;
    constexpr float kReach = Junction::kReach;
    // Faces the first arm, so the second one lies to its right, at 90 degrees.
    const Spot middle{junction.position, YawOf(static_cast<Compass>(arm))};
    const bool hasFirst = junction.arms[arm];
    const bool hasSecond = junction.arms[(arm + 1) % 4];
    // With one arm open the edge is straight: it runs along the side of that arm, between its
    // mouth and the line through the middle.
    if (hasFirst && !hasSecond) return {middle.Moved(kHalf, 0), middle.Moved(kHalf, kReach)};
    if (hasSecond && !hasFirst) return {middle.Moved(kReach, kHalf, -90), middle.Moved(0, kHalf, -90)};
    Spots edge;
    for (int step = 0; step <= kSteps; ++step) {
        const float turn = 90.0f * static_cast<float>(step) / kSteps;
        // Nine spots, 11.25 degrees apart. Between two open arms they bend around a point outside
        // the carriageway, from the second mouth to the first; with neither open they round off
        // the junction at half a carriageway from its middle. The turn runs the other way in the
        // second case, to keep the verge on the right.
        edge.push_back(hasFirst ? middle.Moved(kReach, kReach, turn - 90).Moved(kHalf - kReach, 0)
                                : middle.Moved(0, 0, -turn).Moved(kHalf, 0));
    }
    return edge;
}

// Builds one half of a bridge from the right edge of the carriageway. It needs at least two spots,
// since the arch divides by their number less one; the stretches from `LayRoad` have that many.
void BridgeSide(MeshBuilder& mesh, const Spots& edge, const Color& steel) {
    constexpr Color kConcrete = Color::Hex(0xCFCBC0);
    const auto swept = [&](const Outline& outline) {
        std::vector<Points> rows;
        for (const Spot& spot : edge) {
            rows.emplace_back();
            for (const Vec2& point : outline) rows.back().push_back(spot.ToWorld({point, 0}));
        }
        return rows;
    };
    // The outline goes from the parapet, 1 metre high, down and under the deck to `-kHalf`, the
    // middle of the road, where the half from the other side meets it.
    mesh.Paint(kConcrete).Loft(swept(
        {{kVerge, 1}, {kVerge + 0.6f, 1}, {kVerge + 0.6f, -1.2f}, {-kHalf, -1.2f}, {-kHalf, -0.3f}, {kVerge, -0.3f}}));

    // The arch is a parabola that is zero at both ends and reaches `rise` halfway. Ten spots give
    // 8 metres; from 19 spots on it stays at 15.
    const float rise = std::min(0.8f * static_cast<float>(edge.size()), 15.0f);
    Points arch;
    for (std::size_t i = 0; i < edge.size(); ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(edge.size() - 1);
        const Vec3 foot = edge[i].ToWorld({kVerge + 0.3f, 0.5f, 0});
        arch.push_back(foot + kUp * 4.0f * rise * along * (1 - along));
        if (i > 0 && i + 1 < edge.size()) mesh.Paint(kConcrete).Beam(foot, arch.back(), {0.14f, 0.14f});
        // Piers stand at spots 2, 7, 12 and so on, from a metre below the water up to the
        // underside of the deck.
        if (i % 5 != 2) continue;
        const Vec3 pier = edge[i].ToWorld({1, -1, 0});
        mesh.Paint(kConcrete).Cylinder({pier.x, Environments::kWaterLevel - 1, pier.z}, pier, 1.4f, 8);
    }
    mesh.Paint(steel).Tube(arch, 0.6f, 4);
}

class Paver {
public:
    Paver(const RoadStyle& look, const Terrain& land, Surfaces& ground, SceneObject& root)
        : style(look), terrain(land), surfaces(ground), parent(root) {}

    // A stretch ends where the next step changes between land and bridge, or where the road ends.
    // Neighbours share the spot at the change, so no gap opens: if steps 3 and 4 of five need a
    // bridge, the stretches cover spots 0 to 2, 2 to 4 and 4 to 5.
    void LayRoad(const Road& road) {
        const Spots spots = Aligned(road);
        std::size_t first = 0;
        for (std::size_t i = 1; i < spots.size(); ++i) {
            const bool isBridge = NeedsBridge(spots[i - 1], spots[i]);
            if (i + 1 < spots.size() && NeedsBridge(spots[i], spots[i + 1]) == isBridge) continue;
            LayStretch({spots.begin() + static_cast<int>(first), spots.begin() + static_cast<int>(i) + 1}, isBridge);
            first = i;
        }
        // Dashes take every other step and leave out the first and the last, which keeps them off
        // the junctions: eight spots give dashes from 1 to 2, 3 to 4 and 5 to 6.
        for (std::size_t i = 2; i + 1 < spots.size(); i += 2) {
            Paint(Between(spots[i - 1], spots[i], {-0.1f, kPaintHeight}, {0.1f, kPaintHeight}), style.centreLine);
        }
    }

    void LayJunction(const Junction& junction) {
        const Vec3& middle = junction.position;
        for (int arm = 0; arm < 4; ++arm) {
            const Spots edge = CornerOf(junction, arm);
            // The last corner is given twice, which makes a triangle of the face.
            for (std::size_t i = 1; i < edge.size(); ++i) Tar({edge[i - 1].position, edge[i].position, middle, middle});
            LayVerge(edge, false);
            if (!junction.arms[arm]) continue;
            const Spot mouth = junction.Mouth(static_cast<Compass>(arm));
            Tar({mouth.ToWorld({-kHalf, 0, 0}), mouth.ToWorld({kHalf, 0, 0}), middle, middle});
            // A bend or a dead end has nothing to give way to, so lines are painted from three
            // arms up.
            if (std::ranges::count(junction.arms, true) > 2) MarkMouth(mouth.Raised(kPaintHeight));
        }
    }

    // The yellow line runs 1.5 metres inside the edge on three sides, and leaves the fourth open.
    void LayYard(const Yard& yard) {
        Pave({yard.centre, yard.size}, Finishes::Concrete(), style.yard, surfaces);
        const Vec2 inner = yard.size - 3.0f;
        const Spot centre = yard.centre.Raised(kPaintHeight);
        Paint(Plot{centre.Moved(0, inner.y / 2), {inner.x, 0.25f}}.Corners(), Props::kLineYellow);
        for (const float side : {-1.0f, 1.0f}) {
            Paint(Plot{centre.Moved(side * inner.x / 2, 0), {0.25f, inner.y}}.Corners(), Props::kLineYellow);
            if (!style.hasKerbs) continue;
            // The pavement of the road ends at the gate with its kerb height. This short ramp
            // brings it down to the yard over 0.8 metres, in place of a step.
            const Spot end = yard.Gate().Moved(side * (kHalf + kVerge / 2), 0, 90);
            Lay(Finishes::Slabs(),
                Between(end.Moved(0, -kVerge / 2), end.Moved(0, kVerge / 2), {-0.8f, 0}, {0, kKerbHeight}),
                style.verge);
        }
    }

private:
    /// The ends meet their junctions squarely, whatever the last step of the line.
    static Spots Aligned(const Road& road) {
        // The line leaves its first junction and arrives at its second, so the heading at the end
        // is opposite to that arm.
        Spots spots = SpotsOf(road.centreLine);
        spots.front().yaw = YawOf(road.arms[0]);
        spots.back().yaw = YawOf(road.arms[1]) + 180;
        return spots;
    }

    // A bridge is needed where the foot of the bank would hang in the air at any corner of the
    // step. With the road at height 2 the foot is at 1.1, so land below 1.05 calls for one.
    bool NeedsBridge(const Spot& from, const Spot& to) const {
        const Vec2 foot = kBankFoot + Vec2(kHalf, 0);
        return std::ranges::any_of(Between(from, to, {-foot.x, foot.y}, foot),
                                   [&](const Vec3& corner) { return terrain.HeightAt(corner) < corner.y - 0.05f; });
    }

    void Lay(const Surfaces::Finish& finish, const Face& face, const Color& color) {
        surfaces.Draw(finish, face, color);
        surfaces.MakeSolid(face);
    }

    void Tar(const Face& face) {
        Lay(Finishes::Asphalt(), face, style.asphalt);
        surfaces.Chart(MapInk::Road, face);
    }

    // Only drawn: the surface below carries the wheels.
    void Paint(const Face& face, const Color& color = Props::kLineWhite) {
        surfaces.Draw(Finishes::RoadPaint(), face, color);
    }

    // Flat parts make do with the thinned spots. `BridgeSide` gets the full row, because its
    // hangers, its piers and the rise of its arch go by the number of spots.
    void LayStretch(const Spots& spots, bool isBridge) {
        const Spots few = Thinned(spots);
        for (std::size_t i = 1; i < few.size(); ++i) Tar(Between(few[i - 1], few[i], {-kHalf, 0}, {kHalf, 0}));
        for (const bool against : {false, true}) {
            LayVerge(EdgeOf(few, against), isBridge);
            if (!isBridge) continue;
            ShowOnce(parent, [&](MeshBuilder& mesh) { BridgeSide(mesh, EdgeOf(spots, against), style.bridge); });
        }
    }

    // Works outwards from the edge line to the foot of the bank. Each band starts at the offset
    // where the one before it ends, so a change to one offset has to be made in both.
    void LayVerge(const Spots& edge, bool isBridge) {
        const Vec2 outside{kVerge, style.hasKerbs ? kKerbHeight : -0.05f};
        for (std::size_t i = 1; i < edge.size(); ++i) {
            const auto band = [&](const Vec2& left, const Vec2& right) {
                return Between(edge[i - 1], edge[i], left, right);
            };
            Paint(band({-0.75f, kPaintHeight}, {-0.57f, kPaintHeight}));
            if (style.hasKerbs) {
                surfaces.Draw(Finishes::Asphalt(), band({0, 0}, {0.05f, kKerbHeight}), style.verge.Shaded(0.9f));
                surfaces.Draw(Finishes::Asphalt(), band({0.05f, kKerbHeight}, {0.4f, kKerbHeight}),
                              style.verge.Shaded(1.15f));
                // What is solid is a single slope over the drawn kerb, 0.12 up over 0.4, so wheels
                // roll onto the pavement without hitting an upright face.
                surfaces.MakeSolid(band({0, 0}, {0.4f, kKerbHeight}));
                Lay(Finishes::Slabs(), band({0.4f, kKerbHeight}, outside), style.verge);
            } else {
                surfaces.Draw(Finishes::Asphalt(), band({0, 0}, {1.8f, -0.02f}), style.verge);
                surfaces.Draw(Finishes::Soil(), band({1.8f, -0.02f}, outside), isBridge ? style.verge : style.bank);
                surfaces.MakeSolid(band({0, 0}, outside));
            }
            // On a bridge an unseen wall, 2 metres high, takes the place of the bank. What can be
            // seen there comes from `BridgeSide`.
            if (isBridge) {
                surfaces.MakeSolid(band(outside, outside + Vec2(0, 2)));
            } else {
                Lay(Finishes::Soil(), band(outside, kBankFoot), style.bank);
            }
        }
    }

    // The stop line covers the left half of the mouth, from -6.25 to -0.05. The eleven stripes
    // reach 6.1 to either side, and leave about a metre between them and the line.
    void MarkMouth(const Spot& mouth) {
        Paint(Plot{mouth.Moved(-3.15f, -0.3f), {6.2f, 0.5f}}.Corners());
        if (!style.hasKerbs) return;
        for (int stripe = -5; stripe <= 5; ++stripe) {
            Paint(Plot{mouth.Moved(1.16f * static_cast<float>(stripe), -3.4f), {0.6f, 3.6f}}.Corners());
        }
    }

    // Held by reference, so a `Paver` must not outlive the call of `Pave` that makes it.
    const RoadStyle& style;
    const Terrain& terrain;
    Surfaces& surfaces;
    SceneObject& parent;
};

}  // namespace

void Pave(const RoadMap& map, const RoadStyle& style, const Terrain& terrain, Surfaces& surfaces, SceneObject& parent) {
    Paver paver(style, terrain, surfaces, parent);
    for (const Road& road : map.Roads()) paver.LayRoad(road);
    for (const Junction& junction : map.Junctions()) paver.LayJunction(junction);
    for (const Yard& yard : map.Yards()) paver.LayYard(yard);
}

void Pave(const Plot& plot, const Surfaces::Finish& finish, const Color& color, Surfaces& surfaces) {
    const Face top = plot.Corners();
    // The foot lies 3 metres out and 0.9 down, the same fall as the bank of a road. Both faces
    // list their corners in the same order, so equal indices make up one slope.
    const Face foot = Plot{plot.centre.Raised(kBankFoot.y), plot.size + 6.0f}.Corners();
    surfaces.Draw(finish, top, color);
    surfaces.MakeSolid(top);
    surfaces.Chart(MapInk::Yard, top);
    for (std::size_t i = 0; i < top.size(); ++i) {
        const Face slope{top[i], top[(i + 1) % 4], foot[(i + 1) % 4], foot[i]};
        surfaces.Draw(Finishes::Soil(), slope, color.Shaded(0.9f));
        surfaces.MakeSolid(slope);
    }
}

}  // namespace Vrell::Content
