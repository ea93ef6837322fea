/*
 * Turns simple shapes into one vertex list and an index list for each material. A shape call gives
 * rows of points to a Solid, which merges repeated points and joins the rest into faces; Add then
 * works out normals, applies the present placement and colour, and appends triangles. Box, Beam
 * and Extrude end in Loft, which closes the ends and turns the solid the right way out, while
 * Lathe, Sheet and Polygon hand Add a Solid of their own. Build and ToProp copy the result, so a
 * builder can go on afterwards.
 */
#include "content/props/MeshBuilder.h"

#include <span>

#include <glm/gtc/matrix_transform.hpp>

#include "content/props/Materials.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

constexpr float kSamePoint = 1e-5f;  ///< Metres.

/// A rotation whose +Z is `direction`, also when that is straight up or down.
Quat Along(const Vec3& direction) {
    // An up that is parallel to the direction would leave the turn about it undefined, so within
    // about 2.6 degrees of vertical kForward takes its place.
    return LookRotation(direction, std::abs(Normalized(direction).y) > 0.999f ? kForward : kUp);
}

/// One level of a box: a rectangle with its corners cut off.
Points BoxSection(const Vec3& centre, const Vec2& size, float cut, bool bevelled) {
    const Vec2 half = size / 2.0f;
    // `bevelled` is apart from `cut` because a bevelled box's end levels have a cut of 0 and must
    // still give as many points as the levels between, which Loft pairs by index.
    const Outline outline =
        bevelled ? RoundedRectangle(size, cut, 1) : Outline{half, {-half.x, half.y}, -half, {half.x, -half.y}};
    Points section = Section(outline, Axis::Y, 0);
    for (Vec3& point : section) point += centre;
    return section;
}

}  // namespace

// Keeps the outline's order, but its sense of rotation about the axis is opposite for Z and for X
// and Y. Loft evens this out by volume; open surfaces have to mind it.
Points Section(const Outline& outline, Axis axis, float position) {
    Points section;
    section.reserve(outline.size());
    for (const Vec2& point : outline) {
        switch (axis) {
            case Axis::X: section.emplace_back(position, point.y, point.x); break;
            case Axis::Y: section.emplace_back(point.x, position, point.y); break;
            case Axis::Z: section.emplace_back(point.x, point.y, position); break;
        }
    }
    return section;
}

/// Faces that share their corners, so that shading can be smoothed across them.
class MeshBuilder::Solid {
public:
    // `corners` index `points`. Only the first `count`, 3 or 4, are meaningful: a triangle leaves
    // the last one unspecified.
    struct Face {
        std::array<int, 4> corners;
        int count = 0;
        Vec3 area;  ///< The outward normal, as long as the face is large.
    };

    Points points;
    std::vector<Face> faces;

    /// The indices of the new points. One that repeats its neighbour shares that one's index.
    std::vector<int> AddRow(const Points& row) {
        // Answers one index for each point given, repeats included, so that columns still match
        // between rows. A ring of radius 0 becomes one point whose index fills the row, and
        // AddFace makes triangles there.
        std::vector<int> indices;
        indices.reserve(row.size());
        for (const Vec3& point : row) {
            if (!indices.empty() && glm::distance(point, points[indices.back()]) < kSamePoint) {
                indices.push_back(indices.back());
            } else if (!indices.empty() && glm::distance(point, points[indices.front()]) < kSamePoint) {
                indices.push_back(indices.front());
            } else {
                indices.push_back(static_cast<int>(points.size()));
                points.push_back(point);
            }
        }
        return indices;
    }

    /// Joins each row to the next, and answers the rows' indices.
    std::vector<std::vector<int>> AddSkin(const std::vector<Points>& rows, bool closedRows) {
        std::vector<std::vector<int>> grid;
        grid.reserve(rows.size());
        for (const Points& row : rows) grid.push_back(AddRow(row));
        for (std::size_t r = 1; r < grid.size(); ++r) {
            const std::size_t count = std::min(grid[r - 1].size(), grid[r].size());
            for (std::size_t i = 0; i + (closedRows ? 0 : 1) < count; ++i) {
                const std::size_t next = (i + 1) % count;
                AddFace({grid[r - 1][i], grid[r][i], grid[r][next], grid[r - 1][next]});
            }
        }
        return grid;
    }

    /// Fills a roughly flat ring, keeping its sense of rotation.
    void AddCap(std::vector<int> ring) {
        // A cone's tip is one index repeated: what remains of it is too short, and the cap is left
        // out.
        ring.erase(std::unique(ring.begin(), ring.end()), ring.end());
        if (ring.size() > 1 && ring.front() == ring.back()) ring.pop_back();
        if (ring.size() < 3) return;

        // Turns the ring's normal to +Z, so that dropping z gives its flat outline. The repeated
        // last index below becomes a triangle in AddFace.
        const Quat toPlane = glm::conjugate(Along(AreaOf(ring)));
        Outline flat;
        for (const int index : ring) flat.emplace_back(toPlane * points[index]);
        for (const auto& [a, b, c] : Triangulate(flat)) AddFace({ring[a], ring[b], ring[c], ring[c]});
    }

    /// Negative for a closed solid that is inside out.
    float Volume() const {
        float volume = 0;
        // Sums pyramids from one of the solid's own points. In a unit cube the three faces at that
        // corner give 0 and the others 1/3 each, so 1 in all.
        for (const Face& face : faces) volume += glm::dot(points[face.corners[0]] - points.front(), face.area) / 3;
        return volume;
    }

    void TurnOver() {
        for (Face& face : faces) {
            std::reverse(face.corners.begin(), face.corners.begin() + face.count);
            face.area = -face.area;
        }
    }

    /// For each corner of each face, the mean normal of the faces there that lie within `degrees` of that face. Large
    /// faces weigh more, which keeps a panel flat and rounds the bevel beside it.
    std::vector<std::array<Vec3, 4>> CornerNormals(float degrees) const {
        std::vector<std::vector<int>> facesAt(points.size());
        Points directions;
        for (const Face& face : faces) {
            for (int i = 0; i < face.count; ++i)
                facesAt[face.corners[i]].push_back(static_cast<int>(directions.size()));
            directions.push_back(glm::normalize(face.area));
        }

        // The small allowance lets faces in one plane match despite rounding, also at 0 degrees.
        // At 50 degrees the sides of an octagon (45 apart) blend, while those of a hexagon (60
        // apart) stay sharp.
        const float limit = std::cos(glm::radians(degrees)) - 1e-4f;
        std::vector<std::array<Vec3, 4>> normals(faces.size());
        for (std::size_t f = 0; f < faces.size(); ++f) {
            for (int i = 0; i < faces[f].count; ++i) {
                Vec3 sum;
                for (const int other : facesAt[faces[f].corners[i]]) {
                    // Measured against face f itself, so two faces at one point can get different
                    // normals.
                    if (glm::dot(directions[f], directions[other]) >= limit) sum += faces[other].area;
                }
                normals[f][i] = glm::normalize(sum);
            }
        }
        return normals;
    }

private:
    Vec3 AreaOf(std::span<const int> ring) const {
        Vec3 twice;
        for (std::size_t i = 2; i < ring.size(); ++i) {
            twice += glm::cross(points[ring[i - 1]] - points[ring[0]], points[ring[i]] - points[ring[0]]);
        }
        return twice / 2.0f;
    }

    void AddFace(std::array<int, 4> corners) {
        // At a pole a quad {p, a, b, p} keeps 3 corners; between two poles {p, q, q, p} shrinks to
        // 2 and has no area, so the test below drops it.
        auto count = static_cast<std::size_t>(std::unique(corners.begin(), corners.end()) - corners.begin());
        if (corners[0] == corners[count - 1]) --count;
        const Vec3 area = AreaOf({corners.data(), count});
        if (glm::length(area) > kSamePoint * kSamePoint) faces.push_back({corners, static_cast<int>(count), area});
    }
};

MeshBuilder::MeshBuilder() : currentMaterial(Materials::Matte()) {}

MeshBuilder& MeshBuilder::Use(const std::shared_ptr<Material>& material, const Color& color) {
    currentMaterial = material;
    return Paint(color);
}

MeshBuilder& MeshBuilder::Paint(const Color& color) {
    return Gradient(color, 0, color, 1);
}

MeshBuilder& MeshBuilder::Gradient(const Color& lowColor, float lowY, const Color& highColor, float highY) {
    coat = {lowColor, highColor, lowY, highY};
    return *this;
}

MeshBuilder& MeshBuilder::Smoothing(float degrees) {
    smoothing = degrees;
    return *this;
}

// `outer * matrix` applies the inner placement first, which is what makes calls nest. `shapes`
// runs before this returns, so its lambda may capture locals by reference. Only the placement is
// restored.
MeshBuilder& MeshBuilder::Transformed(const Mat4& matrix, const Shapes& shapes) {
    const Mat4 outer = placement;
    placement = outer * matrix;
    shapes();
    placement = outer;
    return *this;
}

MeshBuilder& MeshBuilder::At(const Vec3& position, const Shapes& shapes) {
    return At(position, Quat{}, shapes);
}

MeshBuilder& MeshBuilder::At(const Vec3& position, const Quat& rotation, const Shapes& shapes) {
    return Transformed(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), shapes);
}

MeshBuilder& MeshBuilder::Scaled(const Vec3& scale, const Shapes& shapes) {
    return Transformed(glm::scale(Mat4(1), scale), shapes);
}

MeshBuilder& MeshBuilder::Mirrored(const Shapes& shapes) {
    // The second pass has to start with the material and coat of the first, even if `shapes`
    // changes them. What it sets last stays in force afterwards.
    const auto material = currentMaterial;
    const Coat firstCoat = coat;
    shapes();
    currentMaterial = material;
    coat = firstCoat;
    return Scaled({-1, 1, 1}, shapes);
}

MeshBuilder& MeshBuilder::Around(const Vec3& axis, int count, const Shapes& shapes) {
    // Four copies stand at 0, 90, 180 and 270 degrees; dividing by `count` keeps the last off the
    // first. A colour set in one copy carries into the next, unlike in Mirrored.
    for (int i = 0; i < count; ++i) At({}, AngleAxis(360.0f * i / count, axis), shapes);
    return *this;
}

MeshBuilder& MeshBuilder::Row(const Vec3& from, const Vec3& to, int count, const Shapes& shapes) {
    // A single copy goes halfway, which also avoids dividing by 0.
    for (int i = 0; i < count; ++i) At(Lerp(from, to, count > 1 ? i / (count - 1.0f) : 0.5f), shapes);
    return *this;
}

MeshBuilder& MeshBuilder::Box(const Vec3& centre, const Vec3& size, float bevel) {
    return TaperedBox(centre, size, {size.x, size.z}, {}, bevel);
}

MeshBuilder& MeshBuilder::Block(const Vec3& corner, const Vec3& opposite, float bevel) {
    return Box((corner + opposite) / 2.0f, glm::abs(opposite - corner), bevel);
}

MeshBuilder& MeshBuilder::TaperedBox(const Vec3& centre, const Vec3& size, const Vec2& topSize, const Vec2& topShift,
                                     float bevel) {
    // Keeps opposite bevels from meeting: a board 0.1 thick asked for 0.06 gets 0.045. A top of
    // size 0 brings the cut to 0, and so a plain point or ridge.
    const float cut = std::min(bevel, 0.45f * std::min({size.x, size.y, size.z, topSize.x, topSize.y}));
    const auto level = [&](float t, float inset) {
        const Vec3 middle = centre + Vec3(topShift.x * t, (t - 0.5f) * size.y, topShift.y * t);
        return BoxSection(middle, Lerp(Vec2(size.x, size.z), topSize, t) - 2 * inset, cut - inset, cut > 0);
    };
    if (cut <= 0) return Loft({level(0, 0), level(1, 0)});
    // With a height of 1 and a cut of 0.1, the levels lie at 0, 0.1, 0.9 and 1, the outer two
    // drawn in by 0.1 on each side.
    return Loft({level(0, cut), level(cut / size.y, 0), level(1 - cut / size.y, 0), level(1, cut)});
}

MeshBuilder& MeshBuilder::Beam(const Vec3& from, const Vec3& to, const Vec2& thickness, float bevel) {
    return At((from + to) / 2.0f, Along(to - from), [&] { Box({}, {thickness, glm::distance(from, to)}, bevel); });
}

MeshBuilder& MeshBuilder::Cylinder(const Vec3& from, const Vec3& to, float radius, int sides, float bevel) {
    if (bevel <= 0) return Cone(from, to, radius, radius, sides);
    const float length = glm::distance(from, to);
    const float inner = radius - bevel;
    // The profile starts and ends on the axis, so Lathe leaves no hole. The bevel isn't limited
    // here: keep it under the radius and half the length.
    return Lathe(from, to - from,
                 {{0, 0}, {inner, 0}, {radius, bevel}, {radius, length - bevel}, {inner, length}, {0, length}}, sides);
}

MeshBuilder& MeshBuilder::Cone(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, int sides) {
    return At(from, Along(to - from), [&] {
        Loft({Section(Circle(fromRadius, sides), Axis::Z, 0),
              Section(Circle(toRadius, sides), Axis::Z, glm::distance(from, to))});
    });
}

MeshBuilder& MeshBuilder::Sphere(const Vec3& centre, float radius, int sides) {
    return Lathe(centre, kUp, Arc({}, radius, -90, 90, std::max(2, (sides + 1) / 2)), sides);
}

MeshBuilder& MeshBuilder::Lathe(const Vec3& base, const Vec3& axis, const Outline& profile, int sides) {
    std::vector<Points> rings;
    for (const Vec2& point : profile) rings.push_back(Section(Circle(point.x, sides), Axis::Z, point.y));
    Solid solid;
    solid.AddSkin(rings, true);
    // The skin of rings listed upwards comes out facing the axis. Volume can't decide here, as an
    // open surface has none, so it is always turned over and the profile's order settles the side.
    solid.TurnOver();
    return At(base, Along(axis), [&] { Add(solid); });
}

MeshBuilder& MeshBuilder::Tube(const Points& course, float radius, int sides) {
    if (course.size() < 2) return *this;
    std::vector<Points> rings;
    Quat frame = Along(course[1] - course[0]);
    for (std::size_t i = 0; i < course.size(); ++i) {
        // `in + out` lies halfway between the two segments, so at a right-angle bend the ring
        // stands at 45 degrees to both. The first point has no segment before it, and the last
        // none after.
        const Vec3 in = Normalized(course[i] - course[i > 0 ? i - 1 : i]);
        const Vec3 out = Normalized(course[std::min(i + 1, course.size() - 1)] - course[i]);
        // Each ring takes its up from the one before, so that the tube never twists.
        frame = LookRotation(in + out, frame * kUp);
        Points ring = Section(Circle(radius, sides), Axis::Z, 0);
        for (Vec3& point : ring) point = course[i] + frame * point;
        rings.push_back(std::move(ring));
    }
    return Loft(rings);
}

MeshBuilder& MeshBuilder::Extrude(const Outline& outline, Axis axis, float from, float to, float bevel) {
    if (bevel <= 0) return Loft({Section(outline, axis, from), Section(outline, axis, to)});
    const Outline face = Inset(outline, bevel);
    // Takes the sign of the course, so `from` may be greater than `to`. For 0 to 0.05 with a bevel
    // of 0.03, the step is 0.0225.
    const float step = std::copysign(std::min(bevel, 0.45f * std::abs(to - from)), to - from);
    return Loft({Section(face, axis, from), Section(outline, axis, from + step), Section(outline, axis, to - step),
                 Section(face, axis, to)});
}

MeshBuilder& MeshBuilder::Loft(const std::vector<Points>& sections) {
    if (sections.size() < 2) return *this;
    Solid solid;
    const auto grid = solid.AddSkin(sections, true);
    solid.AddCap(grid.front());
    // Reversed, because the far cap must face away from the near one.
    solid.AddCap({grid.back().rbegin(), grid.back().rend()});
    // The faces agree with one another by now, so the sign of the volume tells whether the whole
    // solid is inside out, whichever way the sections ran.
    if (solid.Volume() < 0) solid.TurnOver();
    return Add(solid);
}

MeshBuilder& MeshBuilder::Sheet(const std::vector<Points>& rows) {
    Solid solid;
    solid.AddSkin(rows, false);
    return Add(solid);
}

MeshBuilder& MeshBuilder::Polygon(const Points& corners, const Vec3& facing) {
    Solid solid;
    solid.AddCap(solid.AddRow(corners));
    if (!solid.faces.empty() && glm::dot(solid.faces.front().area, facing) < 0) solid.TurnOver();
    return Add(solid);
}

MeshBuilder& MeshBuilder::Quad(const Vec3& centre, const Vec2& size, const Vec3& facing, const Vec2& uvScale,
                               const Vec2& uvOffset) {
    const Vec2 half = size / 2.0f;
    // Marks where this face's vertices begin. Add appends them in corner order and shares none
    // with earlier shapes, so the loop below touches no others.
    const std::size_t first = vertices.size();
    At(centre, Along(-facing), [&] {
        Sheet({{{-half.x, -half.y, 0}, {half.x, -half.y, 0}}, {{-half.x, half.y, 0}, {half.x, half.y, 0}}});
    });
    // A face's vertices come in the order of its corners: clockwise from the bottom left.
    const std::array<Vec2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    for (std::size_t i = first; i < vertices.size(); ++i) vertices[i].uv = corners[i - first] * uvScale + uvOffset;
    return *this;
}

MeshBuilder& MeshBuilder::Add(const Solid& solid) {
    // The inverse transpose keeps normals at right angles to their surfaces under uneven scaling.
    // No axis may be scaled to 0, as the matrix would have no inverse.
    const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(placement)));
    // A mirror image reverses the order of corners, so its triangles swap two of theirs to keep
    // facing outwards.
    const bool mirrored = glm::determinant(glm::mat3(placement)) < 0;
    const auto normals = solid.CornerNormals(smoothing);
    auto& indices = CurrentIndices();

    std::vector<std::vector<std::uint32_t>> verticesAt(solid.points.size());
    const auto vertexFor = [&](int point, const Vec3& localNormal) {
        const Vec3 normal = glm::normalize(turnNormal * localNormal);
        for (const std::uint32_t known : verticesAt[point]) {
            // Within about 0.8 degrees the corner shares a vertex. A plain box thus has 8 points
            // but 24 vertices, for three normals at each point.
            if (glm::dot(vertices[known].normal, normal) > 0.9999f) return known;
        }
        verticesAt[point].push_back(static_cast<std::uint32_t>(vertices.size()));
        const Vec3 position = placement * Vec4(solid.points[point], 1);
        const Color color = Lerp(coat.low, coat.high, InverseLerp(coat.lowY, coat.highY, position.y));
        vertices.push_back({.position = position, .normal = normal, .color = color});
        return verticesAt[point].back();
    };

    for (std::size_t f = 0; f < solid.faces.size(); ++f) {
        const Solid::Face& face = solid.faces[f];
        std::array<std::uint32_t, 4> corners{};
        for (int i = 0; i < face.count; ++i) corners[i] = vertexFor(face.corners[i], normals[f][i]);
        for (int i = 2; i < face.count; ++i) {
            indices.insert(indices.end(), {corners[0], corners[mirrored ? i : i - 1], corners[mirrored ? i - 1 : i]});
        }
    }
    return *this;
}

std::vector<std::uint32_t>& MeshBuilder::CurrentIndices() {
    // Compared by pointer, so going back to an earlier material adds to its slot and costs no
    // further draw.
    const auto slot = std::ranges::find(slots, currentMaterial, &Slot::material);
    return slot != slots.end() ? slot->indices : slots.emplace_back(Slot{currentMaterial}).indices;
}

std::shared_ptr<Mesh> MeshBuilder::Build() const {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = vertices;
    for (const Slot& slot : slots) {
        // Taken before the indices are appended, so the size is the slot's start: 36 and 12
        // indices give {0, 36} and {36, 12}.
        mesh->slots.push_back({mesh->indices.size(), slot.indices.size()});
        mesh->indices.insert(mesh->indices.end(), slot.indices.begin(), slot.indices.end());
    }
    return mesh;
}

Prop MeshBuilder::ToProp() const {
    Prop prop{Build()};
    // The same order as the mesh's slots, which Prop::AddTo relies on.
    for (const Slot& slot : slots) prop.materials.push_back(slot.material);
    return prop;
}

MeshRenderer& MeshBuilder::AddTo(SceneObject& parent, std::string name, const Vec3& position,
                                 const Quat& rotation) const {
    return ToProp().AddTo(parent, std::move(name), position, rotation);
}

MeshRenderer& Prop::AddTo(SceneObject& parent, std::string name, const Vec3& position, const Quat& rotation) const {
    SceneObject& object = parent.AddChild(std::move(name), position, rotation);
    // A builder with no shapes has no slots, and `front` needs one.
    if (materials.empty()) return MeshRenderer::Add(object, mesh, Materials::Matte());
    MeshRenderer& renderer = MeshRenderer::Add(object, mesh, materials.front());
    renderer.moreMaterials.assign(materials.begin() + 1, materials.end());
    return renderer;
}

}  // namespace Vrell::Content
