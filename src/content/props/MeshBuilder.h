#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/props/Outline.h"
#include "engine/core/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Vrell::Content {

/// The direction of an extrusion. Its outline is read as (z, y) for X, (x, z) for Y and (x, y) for Z: a side view, a
/// plan and a front view.
enum class Axis { X, Y, Z };

/// Points in space, in order: a cross-section, the course of a tube.
using Points = std::vector<Engine::Vec3>;

/// The outline set across `axis`, at `position` along it.
Points Section(const Outline& outline, Axis axis, float position);

/// A finished mesh with its materials, to be placed any number of times.
struct Prop {
    std::shared_ptr<Engine::Mesh> mesh;
    std::vector<std::shared_ptr<Engine::Material>> materials;

    /// Shows it on a new child of `parent`.
    Engine::MeshRenderer& AddTo(Engine::SceneObject& parent, std::string name, const Engine::Vec3& position = {},
                                const Engine::Quat& rotation = {}) const;
};

/// Models from simple solids. Each takes the present material, colour, smoothing and placement:
///
///     MeshBuilder bench;
///     bench.Paint(kOak).Box({0, 0.45f, 0}, {1.6f, 0.06f, 0.4f}, 0.01f);
///     bench.Use(Materials::Metal(), kIron).Mirrored([&] { bench.Cylinder({0.7f, 0, 0}, {0.7f, 0.45f, 0}, 0.03f); });
///     bench.AddTo(park, "Bench");
///
/// A model costs one draw for each of its materials, however many colours it has.
class MeshBuilder {
public:
    using Shapes = std::function<void()>;

    /// Starts with the matte material and white.
    MeshBuilder();

    MeshBuilder& Use(const std::shared_ptr<Engine::Material>& material, const Engine::Color& color = Engine::kWhite);
    MeshBuilder& Paint(const Engine::Color& color);
    /// Paints by height in the finished model. Colours change only at vertices.
    MeshBuilder& Gradient(const Engine::Color& lowColor, float lowY, const Engine::Color& highColor, float highY);
    /// Faces of a solid that meet at less than this angle are shaded as one curve; 0 gives a faceted look.
    MeshBuilder& Smoothing(float degrees);
    static constexpr float kDefaultSmoothing = 50;

    // These place what `shapes` adds, and they nest.
    MeshBuilder& At(const Engine::Vec3& position, const Shapes& shapes);
    MeshBuilder& At(const Engine::Vec3& position, const Engine::Quat& rotation, const Shapes& shapes);
    MeshBuilder& Scaled(const Engine::Vec3& scale, const Shapes& shapes);
    /// Once as given and once with X reversed.
    MeshBuilder& Mirrored(const Shapes& shapes);
    /// `count` times, evenly turned about an axis through the origin.
    MeshBuilder& Around(const Engine::Vec3& axis, int count, const Shapes& shapes);
    /// `count` times, the first moved to `from` and the last to `to`.
    MeshBuilder& Row(const Engine::Vec3& from, const Engine::Vec3& to, int count, const Shapes& shapes);

    /// 12 triangles, or 44 with a bevel.
    MeshBuilder& Box(const Engine::Vec3& centre, const Engine::Vec3& size, float bevel = 0);
    /// A box by two opposite corners.
    MeshBuilder& Block(const Engine::Vec3& corner, const Engine::Vec3& opposite, float bevel = 0);
    /// A box whose top has another width and length, and is moved by `topShift` (x, z).
    MeshBuilder& TaperedBox(const Engine::Vec3& centre, const Engine::Vec3& size, const Engine::Vec2& topSize,
                            const Engine::Vec2& topShift = {}, float bevel = 0);
    /// A box from point to point; `thickness` is its width and height.
    MeshBuilder& Beam(const Engine::Vec3& from, const Engine::Vec3& to, const Engine::Vec2& thickness, float bevel = 0);

    MeshBuilder& Cylinder(const Engine::Vec3& from, const Engine::Vec3& to, float radius, int sides = 10,
                          float bevel = 0);
    MeshBuilder& Cone(const Engine::Vec3& from, const Engine::Vec3& to, float fromRadius, float toRadius,
                      int sides = 10);
    MeshBuilder& Sphere(const Engine::Vec3& centre, float radius, int sides = 10);
    /// Turns (radius, distance along `axis`) points about the axis. List them as for a vase: from the middle of the
    /// foot, up the outside. The other way round the surface faces inwards. Ends that are off the axis stay open.
    MeshBuilder& Lathe(const Engine::Vec3& base, const Engine::Vec3& axis, const Outline& profile, int sides = 12);
    MeshBuilder& Tube(const Points& course, float radius, int sides = 6);

    MeshBuilder& Extrude(const Outline& outline, Axis axis, float from, float to, float bevel = 0);
    /// A skin over cross-sections that have the same number of points, closed at both ends.
    MeshBuilder& Loft(const std::vector<Points>& sections);
    /// One open surface over rows of equally many points. It is seen from where the points of a row run to the
    /// right and the rows run upwards.
    MeshBuilder& Sheet(const std::vector<Points>& rows);

    /// One flat face, seen from the side that `facing` points to.
    MeshBuilder& Polygon(const Points& corners, const Engine::Vec3& facing);
    /// A rectangle that shows a whole texture, upright as seen from `facing`; lying flat, its top is towards +Z.
    MeshBuilder& Quad(const Engine::Vec3& centre, const Engine::Vec2& size, const Engine::Vec3& facing,
                      const Engine::Vec2& uvScale = Engine::Vec2(1), const Engine::Vec2& uvOffset = {});

    /// Everything so far, with a slot for each material in the order of their first use.
    std::shared_ptr<Engine::Mesh> Build() const;
    Prop ToProp() const;
    /// Shows everything so far on a new child of `parent`.
    Engine::MeshRenderer& AddTo(Engine::SceneObject& parent, std::string name, const Engine::Vec3& position = {},
                                const Engine::Quat& rotation = {}) const;

private:
    class Solid;
    struct Coat {
        Engine::Color low;
        Engine::Color high;
        float lowY = 0;
        float highY = 1;
    };
    struct Slot {
        std::shared_ptr<Engine::Material> material;
        std::vector<std::uint32_t> indices;
    };

    MeshBuilder& Transformed(const Engine::Mat4& matrix, const Shapes& shapes);
    MeshBuilder& Add(const Solid& solid);
    std::vector<std::uint32_t>& CurrentIndices();

    std::vector<Engine::Vertex> vertices;
    std::vector<Slot> slots;
    std::shared_ptr<Engine::Material> currentMaterial;
    Coat coat;
    Engine::Mat4 placement;
    float smoothing = kDefaultSmoothing;
};

}  // namespace Vrell::Content
