/*
 * Models loads in real geometry, down to the folds of the steel. A container is put together from
 * folded sheets, then a frame of boxes that hides their edges, then the doors, which are set
 * against a flat panel at the -Z end. Material, paint and smoothing stay on the builder from one
 * call to the next, so each function sets what it needs first, and the order of its calls matters.
 */
#include "content/props/Freight.h"

#include "content/props/Materials.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

/// A corrugated wall from `from` to `to`, seen from where that is left to right. `rise` is its other edge.
void AddRibbedWall(MeshBuilder& mesh, const Vec3& from, const Vec3& to, const Vec3& rise, float pitch) {
    // Points into the container for the walls and roof below. Swapping `from` and `to` would turn
    // the grooves outwards.
    const Vec3 groove = glm::normalize(glm::cross(to - from, rise)) * 0.045f;
    // Four steps to a rib, in whole ribs and at least one. A wall of 12.17 metres at 0.34 gets 35
    // ribs, spread to fill it exactly.
    const int steps = 4 * std::max(1, static_cast<int>(glm::distance(from, to) / pitch));
    Points low;
    Points high;
    for (int i = 0; i <= steps; ++i) {
        // Two points in, two out. As the steps are a multiple of four, both ends lie in a groove.
        low.push_back(Lerp(from, to, static_cast<float>(i) / steps) + (i % 4 < 2 ? groove : Vec3()));
        high.push_back(low.back() + rise);
    }
    // Without smoothing the folds stay sharp; the default is put back for whatever the caller
    // draws next.
    mesh.Smoothing(0).Sheet({low, high}).Smoothing(MeshBuilder::kDefaultSmoothing);
}

}  // namespace

void AddContainer(MeshBuilder& mesh, const Vec3& size, const Color& color) {
    constexpr float kPost = 0.14f;
    // The sheets sit 1.5 cm inside the full size, so that the frame stands proud of them.
    const float x = size.x / 2 - 0.015f;
    const float z = size.z / 2 - 0.015f;
    const Vec3 rise = kUp * (size.y - 0.06f);
    mesh.Use(Materials::Matte(), color);
    mesh.Mirrored([&] { AddRibbedWall(mesh, {x, 0.03f, -z}, {x, 0.03f, z}, rise, 0.34f); });
    AddRibbedWall(mesh, {x, 0.03f, z}, {-x, 0.03f, z}, rise, 0.34f);
    // The roof is the same sheet laid flat, its `rise` running across the width.
    AddRibbedWall(mesh, {x, size.y - 0.01f, -z}, {x, size.y - 0.01f, z}, -kRight * 2.0f * x, 0.6f);
    mesh.Quad({0, size.y / 2, 0.04f - z}, {2 * x, size.y - 0.04f}, -kForward).Quad({0, 0.03f, 0}, {2 * x, 2 * z}, -kUp);

    // Measured from the middle of the box, hence the move to half height.
    const Vec3 corner = (size - kPost) / 2.0f;
    mesh.Paint(color.Shaded(0.8f)).At({0, size.y / 2, 0}, [&] {
        for (const float end : {-1.0f, 1.0f}) {
            mesh.Mirrored([&] {
                mesh.Box({corner.x, 0, end * corner.z}, {kPost, size.y, kPost});
                // Rails are shortened by a post at each end, so they meet the posts without
                // overlapping.
                mesh.Box({corner.x, end * corner.y, 0}, {kPost, kPost, size.z - 2 * kPost});
            });
            for (const float y : {-corner.y, corner.y})
                mesh.Box({0, y, end * corner.z}, {size.x - 2 * kPost, kPost, kPost});
        }
    });
    // Last, because the doors change the paint.
    mesh.At({0, kPost / 2, 0.04f - z}, [&] { AddCargoDoors(mesh, {size.x - 2 * kPost, size.y - kPost}); });
}

void AddTimberStack(MeshBuilder& mesh, const Vec3& size) {
    constexpr int kAcross = 4;
    constexpr int kHigh = 5;
    constexpr float kBearer = 0.1f;
    const Vec2 board{size.x / kAcross, (size.y - kBearer) / kHigh};
    for (int i = 0; i < kAcross * kHigh; ++i) {
        const int layer = i / kAcross;
        // Runs through 0, 0.5, 1, 0.25 and 0.75. The board at 1 is both the darkest and 10 cm
        // short.
        const float unevenness = (i * 7 % 5) / 4.0f;
        mesh.Use(Materials::Matte(), Color::Hex(0xE0B878).Shaded(1 - 0.18f * unevenness));
        mesh.Box({(i % kAcross + 0.5f) * board.x - size.x / 2, kBearer + (layer + 0.5f) * board.y, 0},
                 {board - 0.018f, size.z - 0.1f * unevenness});
    }
    // Each bearer shares its place with a strap, a box 5 mm proud of the sides and top whose
    // inside the boards hide.
    mesh.Row({0, 0, -size.z * 0.3f}, {0, 0, size.z * 0.3f}, 2, [&] {
        mesh.Paint(Color::Hex(0x6E5032)).Box({0, kBearer / 2, 0}, {size.x, kBearer, 0.14f});
        mesh.Paint(Color::Hex(0xE8601C)).Box({0, size.y / 2 + 0.005f, 0}, {size.x + 0.01f, size.y, 0.08f});
    });
}

void AddCargoDoors(MeshBuilder& mesh, const Vec2& size) {
    mesh.Use(Materials::Matte(), Color::Hex(0x1C1E22)).Box({0, size.y / 2, 0}, {0.03f, size.y, 0.024f});
    mesh.Paint(Color::Hex(0x9AA1A9)).Mirrored([&] {
        for (const float x : {size.x * 0.09f, size.x * 0.3f}) {
            mesh.Box({x, size.y / 2, -0.025f}, {0.04f, size.y, 0.04f});
            // The handle starts at its bar and reaches outwards.
            mesh.Box({x + 0.13f, size.y * 0.28f, -0.03f}, {0.26f, 0.04f, 0.03f});
        }
        mesh.Row({size.x / 2 - 0.09f, 0.25f, -0.01f}, {size.x / 2 - 0.09f, size.y - 0.25f, -0.01f}, 4, [&] {
            mesh.Box({}, {0.2f, 0.07f, 0.04f});
        });
    });
}

}  // namespace Vrell::Content
