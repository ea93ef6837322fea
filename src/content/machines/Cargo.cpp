/*
 * Draws the goods as meshes and makes the objects that machines carry. The goods tables pair a
 * size with a shape function; Cargo::Add runs that function at that size to build the visible
 * look, then adds a grip trigger, switched off, and a solid box. Lifter later enables the grip,
 * and turns the solid off and on as the load is picked up and set down. When the load changes
 * parent, OnLateFrame lets the look glide from its old pose to the new one.
 */
#include "content/machines/Cargo.h"

#include "content/machines/Steelwork.h"
#include "content/props/Freight.h"
#include "engine/scene/Time.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

constexpr Color kPine = Color::Hex(0xD2A868);
constexpr Color kStrap = Color::Hex(0xE8601C);
// The top of a pallet's boards, which are centred at 0.18 and are 0.04 thick. Change it together
// with Pallet, or the goods float or sink.
constexpr float kPalletHeight = 0.2f;
constexpr float kSettlingRate = 7;

// The insets of 0.07 and 0.11 are half a runner's width and half a board's depth, so the outermost
// ones end flush with `size`.
void Pallet(MeshBuilder& mesh, const Vec3& size) {
    const float side = size.x / 2 - 0.07f;
    const float end = size.z / 2 - 0.11f;
    mesh.Paint(kPine.Shaded(0.72f)).Row({-side, 0.08f, 0}, {side, 0.08f, 0}, 3, [&] {
        mesh.Box({}, {0.14f, 0.16f, size.z});
    });
    mesh.Paint(kPine).Row({0, 0.18f, -end}, {0, 0.18f, end}, 6, [&] { mesh.Box({}, {size.x, 0.04f, 0.22f}); });
}

/// Once on each quarter of a pallet.
void OnQuarters(MeshBuilder& mesh, const Vec3& size, const MeshBuilder::Shapes& shapes) {
    Pallet(mesh, size);
    // On a pallet of 1.5 by 1.8 the centres lie 0.375 to either side and 0.43 ahead and behind.
    const Vec3 quarter{size.x / 4, kPalletHeight, size.z / 4 - 0.02f};
    mesh.Mirrored([&] { mesh.Row(quarter * Vec3(1, 1, -1), quarter, 2, shapes); });
}

void Crates(MeshBuilder& mesh, const Vec3& size, int variant) {
    // Two layers share the height above the pallet: in a load 1.3 high each crate is 0.55, and the
    // layers are centred at 0.275 and 0.825.
    const Vec3 crate{0.7f, (size.y - kPalletHeight) / 2, 0.8f};
    const Color wood = Color::Hex(0xC08A4A).Shaded(1 + 0.08f * static_cast<float>(variant % 3));
    OnQuarters(mesh, size, [&] {
        mesh.Row(kUp * crate.y * 0.5f, kUp * crate.y * 1.5f, 2, [&] {
            mesh.Paint(wood).Box({}, crate - 0.03f, 0.02f);
            mesh.Paint(wood.Shaded(0.7f)).Row({0, 0, -0.27f}, {0, 0, 0.27f}, 2, [&] {
                mesh.Box({}, {crate.x, crate.y, 0.08f});
            });
            mesh.Paint(Steelwork::kPale).Box({}, {0.26f, 0.16f, crate.z});
        });
    });
}

void Barrels(MeshBuilder& mesh, const Vec3& size, int variant) {
    constexpr std::array kColors{Color::Hex(0x2467C4), Color::Hex(0xC8372D), Color::Hex(0x2E9E5B)};
    const float height = size.y - kPalletHeight;
    OnQuarters(mesh, size, [&] {
        mesh.Paint(Variant(kColors, variant)).Cylinder({}, kUp * (height - 0.02f), 0.34f, 12);
        // The top hoop starts 0.05 below the full height and is 0.05 tall, so its rim ends at the
        // load's height, 0.02 above the lid.
        mesh.Paint(Steelwork::kGrey).Row({}, kUp * (height - 0.05f), 4, [&] {
            mesh.Lathe({}, kUp, {{0.33f, 0}, {0.36f, 0.02f}, {0.35f, 0.05f}, {0.3f, 0.05f}}, 12);
        });
    });
}

void Bricks(MeshBuilder& mesh, const Vec3& size, int variant) {
    constexpr int kCourses = 5;
    const float course = (size.y - kPalletHeight) / kCourses;
    OnQuarters(mesh, size, [&] {
        for (int i = 0; i < kCourses; ++i) {
            // Adding the variant shifts the cycle of three shades, 0.86, 0.95 and 1.04, so the
            // bottom course differs from one variant to the next.
            mesh.Paint(Color::Hex(0xB5533A).Shaded(0.86f + 0.09f * static_cast<float>((i + variant) % 3)));
            mesh.Box(kUp * course * (static_cast<float>(i) + 0.5f), {0.71f, course, 0.82f}, 0.025f);
        }
        mesh.Paint(Steelwork::kPale).Box(kUp * course * (kCourses / 2.0f), {0.73f, course * kCourses + 0.02f, 0.05f});
    });
}

void Timber(MeshBuilder& mesh, const Vec3& size, int /*variant*/) {
    AddTimberStack(mesh, size);
}

void Pipes(MeshBuilder& mesh, const Vec3& size, int variant) {
    constexpr std::array kColors{Color::Hex(0x2F7FC1), Color::Hex(0xA7B0B8)};
    const float radius = size.x / 6;
    // A section through the wall, as radius and length. It returns to its first point, which
    // closes the ring and leaves the pipe hollow.
    const Outline wall{{radius * 0.8f, 0}, {radius, 0}, {radius, size.z}, {radius * 0.8f, size.z}, {radius * 0.8f, 0}};
    mesh.Paint(Variant(kColors, variant));
    // At 1.8 by 1.34 the radius is 0.3 and the layers are centred at 0.44 and 1.04. The lower
    // pipes then rest at 0.14, on top of the bearers below; another size must keep its height at
    // four radii plus 0.14.
    mesh.Row({0, size.y - 3 * radius, -size.z / 2}, {0, size.y - radius, -size.z / 2}, 2, [&] {
        mesh.Row({-2 * radius, 0, 0}, {2 * radius, 0, 0}, 3, [&] { mesh.Lathe({}, kForward, wall, 10); });
    });
    mesh.Row({0, 0, -size.z * 0.3f}, {0, 0, size.z * 0.3f}, 2, [&] {
        mesh.Paint(kPine).Box(kUp * 0.07f, {size.x, 0.14f, 0.16f});
        mesh.Paint(kStrap).Box(kUp * (size.y / 2 + 0.06f), {size.x + 0.02f, size.y - 0.1f, 0.08f}, 0.03f);
    });
}

void Container(MeshBuilder& mesh, const Vec3& size, int variant) {
    constexpr std::array kColors{Color::Hex(0xC8432F), Color::Hex(0x2467B0), Color::Hex(0x2E9468), Color::Hex(0xE58A1F),
                                 Color::Hex(0xD9DCDD), Color::Hex(0x7A3E8E), Color::Hex(0x1E9BB0)};
    AddContainer(mesh, size, Variant(kColors, variant));
}

}  // namespace

const std::vector<Goods>& AllGoods() {
    using enum Goods::Packing;
    static const std::vector<Goods> goods{
        {"crates", "pallet", Pallet, {1.5f, 1.3f, 1.8f}, Crates},
        {"barrels", "pallet", Pallet, {1.5f, 1.2f, 1.8f}, Barrels},
        {"bricks", "pallet", Pallet, {1.5f, 1.1f, 1.8f}, Bricks},
        {"timber", "bundle", Bundle, {1.8f, 1.15f, 3}, Timber},
        {"pipes", "bundle", Bundle, {1.8f, 1.34f, 3}, Pipes},
    };
    return goods;
}

const Goods& ShippingContainer() {
    static const Goods goods{"containers", "container", Goods::Packing::Container, {2.44f, 2.59f, 6.06f}, Container};
    return goods;
}

Cargo& Cargo::Add(SceneObject& place, const Goods& goods, int variant) {
    SceneObject& object = place.AddChild("Cargo");
    auto& cargo = object.AddComponent<Cargo>();
    cargo.size = goods.size;
    cargo.look = Steelwork::AddPart(object, "Look", {}, [&](MeshBuilder& mesh) {
                     goods.shape(mesh, goods.size, variant);
                 }).GetTransform();
    cargo.grip = object.AddComponent<BoxCollider>();
    cargo.grip->isTrigger = true;
    // Its box is not set here: Lifter::Begin fits it to the machine before enabling it.
    cargo.grip->SetEnabled(false);
    // On an object of its own, so that only the grip's contacts reach a component here.
    cargo.solid = object.AddChild("Solid", kUp * (goods.size.y / 2)).AddComponent<BoxCollider>();
    cargo.solid->size = goods.size;
    return cargo;
}

// After a change of parent the look first returns to the world pose it had last frame, then closes
// a share of its gap to the root every frame: a share of 0.1 turns 0.5 m into 0.45 m. On the first
// frame there is no last parent, so nothing is restored.
void Cargo::OnLateFrame() {
    if (lastParent && lastParent != GetTransform().Parent()) look->SetPositionAndRotation(lastPosition, lastRotation);
    const float share = Damping(kSettlingRate, Time::Delta());
    look->SetLocalPosition(Lerp(look->LocalPosition(), Vec3(), share));
    look->SetLocalRotation(Slerp(look->LocalRotation(), Quat(), share));
    // Recorded after the easing and in world space, because under another parent a local pose
    // would mean a different place.
    lastParent = GetTransform().Parent();
    lastPosition = look->Position();
    lastRotation = look->Rotation();
}

}  // namespace Vrell::Content
