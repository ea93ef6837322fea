/*
 * Answers Model descriptions whose `shape` callbacks draw on the MeshBuilder handed to them;
 * nothing is drawn until a callback runs. The colour from Paint and the material from Use hold for
 * the calls that follow, so order matters within a shape, and Paint alone doesn't bring back an
 * earlier material. The order of a Lathe profile's (radius, height) points decides which side is
 * seen. Functions with a variant wrap it first, then put it in the name and capture it by value.
 */
#include <fmt/format.h>

#include "content/props/Finishes.h"
#include "content/props/Materials.h"
#include "content/props/Scenery.h"

using namespace Engine;

namespace Vrell::Content::Scenery {
namespace {

constexpr Color kOffWhite = Color::Hex(0xEEEEE9);
constexpr Color kRed = Color::Hex(0xD6483A);
constexpr Color kSteel = Color::Hex(0x565E68);
// Plain hex values, made into a Color where they are used. Balloon and SailingBoat wrap their
// variant at 4, the length of this array, so change these together.
constexpr std::array kFairColors{0xE2483Du, 0xFFB020u, 0x2F7FD0u, 0x3DB67Cu};

}  // namespace

Model WaterTower() {
    return {.name = "Water Tower", .size = {7, 22, 7}, .shape = [](MeshBuilder& mesh) {
                mesh.Paint(kSteel).Around(kUp, 4, [&] {
                    mesh.Beam({3.4f, -2, 3.4f}, {2.3f, 15, 2.3f}, {0.35f, 0.35f});
                    // One diagonal of a side's cross brace; the mirrored copy runs the other way,
                    // and the four turns put a cross on each side.
                    mesh.Mirrored([&] { mesh.Beam({3.2f, 1, 3.2f}, {-2.4f, 13, 2.4f}, {0.14f, 0.14f}); });
                });
                mesh.Paint(kOffWhite).Lathe({}, kUp, {{0, 13.4f}, {4.4f, 15}, {4.4f, 20}}, 12);
                mesh.Paint(kRed).Lathe({}, kUp, {{0, 20}, {4.8f, 20}, {0, 22.8f}}, 12);
            }};
}

Model WindTurbine(int variant) {
    variant %= 3;
    return {
        .name = fmt::format("Wind Turbine {}", variant),
        .size = {3.4f, 56, 3.4f},
        .shape =
            [=](MeshBuilder& mesh) {
                mesh.Paint(kOffWhite).Lathe({}, kUp, {{1.9f, -6}, {0.9f, 56}}, 8).Box({0, 56.5f, 0}, {2.4f, 2.4f, 7});
                // The box ends at z = 3.5, so the rotor sits 0.1 in front of it. Variants stand at
                // 0, 37 and 74 degrees, short of the 120 at which three blades would look the same
                // again.
                mesh.At({0, 56.5f, 3.6f}, AngleAxis(37.0f * static_cast<float>(variant), kForward), [&] {
                    mesh.Around(kForward, 3, [&] {
                        mesh.Extrude({{-0.4f, 0}, {0.4f, 0}, {1.7f, 5}, {0, 27}, {-0.4f, 27}}, Axis::Z, 0, 0.4f);
                    });
                });
            },
        .uneven = 5};
}

Model TelevisionTower() {
    return {.name = "Television Tower", .size = {13, 150, 13}, .shape = [](MeshBuilder& mesh) {
                mesh.Paint(kOffWhite).Lathe({}, kUp, {{8, -1}, {4.2f, 14}, {2.6f, 100}, {11, 108}}, 14);
                mesh.Lathe({}, kUp, {{11.5f, 112}, {8, 116}, {2, 119}, {1.2f, 134}}, 14);
                // Fills the gap from 108 to 112 with the same radii and side count as the open
                // ends below and above; change those together.
                mesh.Use(Finishes::LitPane()).Lathe({}, kUp, {{11, 108}, {11.5f, 112}}, 14);
                mesh.Use(Materials::NightGlow(), kRed).Lathe({}, kUp, {{1.2f, 134}, {0.2f, 160}}, 6);
            }};
}

Model BigWheel() {
    return {
        .name = "Big Wheel", .size = {30, 50, 9}, .shape = [](MeshBuilder& mesh) {
            constexpr int kCabins = 16;
            constexpr float kRadius = 22;
            const Vec3 hub{0, 27, 0};
            mesh.Paint(kSteel).Box({}, {30, 2, 9}, 0.2f).Cylinder(hub - kForward * 3.0f, hub + kForward * 3.0f, 1.2f);
            mesh.Paint(kOffWhite).Around(kUp, 2, [&] {
                mesh.Mirrored([&] { mesh.Beam({12, 0, 4}, hub + kForward * 2.5f, {0.9f, 0.9f}); });
            });
            const Points rim = Section(Circle(kRadius, kCabins), Axis::Z, 0);
            for (int i = 0; i < kCabins; ++i) {
                const Vec3& next = rim[(i + 1) % kCabins];
                mesh.Use(Materials::NightGlow(), kOffWhite).Beam(hub, hub + rim[i], {0.25f, 0.25f});
                mesh.Beam(hub + rim[i], hub + next, {0.6f, 0.45f});
                mesh.Beam(hub + rim[i] * 0.75f, hub + next * 0.75f, {0.25f, 0.25f});
                mesh.Paint(Color::Hex(Variant(kFairColors, i)));
                // Turned about kUp at the rim point, so every cabin hangs upright. The lowest it
                // can reach is 27 - 22 - 3.2 = 1.8, above the base, whose top is at 1.
                mesh.Lathe(hub + rim[i], kUp, {{0, -3.2f}, {1.3f, -3}, {1.7f, -1.2f}, {0, -0.2f}}, 6);
            }
        }};
}

Model Fountain() {
    return {
        .name = "Fountain", .size = {11, 4, 11}, .shape = [](MeshBuilder& mesh) {
            mesh.Paint(Color::Hex(0xD9D3C5)).Lathe({}, kUp, {{6.4f, -1}, {6.4f, 0.8f}, {5.8f, 0.8f}, {5.8f, 0}}, 16);
            mesh.Lathe({}, kUp, {{1.1f, 0}, {0.5f, 2}, {2.6f, 2.8f}, {0.4f, 2.8f}, {0.3f, 4}, {1.2f, 4.5f}, {0, 4.5f}});
            // Listed from the rim inwards so that the surface faces up; the other order would show
            // it only from below.
            mesh.Paint(Color::Hex(0x5FAECF)).Lathe({}, kUp, {{5.8f, 0.5f}, {0, 0.5f}}, 16);
            mesh.Paint(Color::Hex(0xDDF1FA)).Lathe({}, kUp, {{0.1f, 4.5f}, {0.5f, 6}, {0, 6.5f}}, 6);
        }};
}

Model Lighthouse() {
    return {.name = "Lighthouse",
            .size = {7, 28, 7},
            .shape =
                [](MeshBuilder& mesh) {
                    mesh.Paint(Color::Hex(0x9A968C)).Lathe({}, kUp, {{9, -8}, {6, 1}, {0, 1}}, 9);
                    for (int band = 0; band < 5; ++band) {
                        // Each band starts where the last one ends: band 0 runs from (3.6, 1) to
                        // (3.32, 5.4), and band 4 ends at (2.2, 23), under the platform.
                        const Vec2 low = Vec2(3.6f, 1) + Vec2(-0.28f, 4.4f) * static_cast<float>(band);
                        mesh.Paint(band % 2 == 0 ? kOffWhite : kRed).Lathe({}, kUp, {low, low + Vec2(-0.28f, 4.4f)});
                    }
                    mesh.Paint(kSteel).Cylinder({0, 23, 0}, {0, 23.8f, 0}, 3.2f, 12);
                    mesh.Paint(kRed).Cone({0, 26.4f, 0}, {0, 28.6f, 0}, 2.4f, 0, 12);
                    mesh.Use(Materials::NightGlow(), Color::Hex(0xFFF1CF)).Cylinder({0, 23.8f, 0}, {0, 26.4f, 0}, 1.7f);
                },
            .uneven = 6};
}

Model Balloon(int variant) {
    variant %= 4;
    return {.name = fmt::format("Balloon {}", variant), .solid = Model::Solid::None, .shape = [=](MeshBuilder& mesh) {
                const Outline levels{{1.3f, 3.5f}, {4.6f, 8}, {7.4f, 12.5f}, {8, 16}, {6.8f, 19.6f}, {4, 22}, {0, 23}};
                for (std::size_t i = 1; i < levels.size(); ++i) {
                    mesh.Paint(i % 2 == 0 ? kOffWhite : Color::Hex(Variant(kFairColors, variant)));
                    mesh.Lathe({}, kUp, {levels[i - 1], levels[i]});
                }
                mesh.Paint(Color::Hex(0x8A6238)).Box({}, {1.8f, 1.4f, 1.8f});
                // The ropes end 0.9 * sqrt(2) = 1.27 from the axis, just inside the mouth's radius
                // of 1.3.
                mesh.Around(kUp, 4, [&] { mesh.Beam({0.8f, 0, 0.8f}, {0.9f, 3.6f, 0.9f}, {0.08f, 0.08f}); });
            }};
}

Model SailingBoat(int variant) {
    variant %= 4;
    return {
        .name = fmt::format("Sailing Boat {}", variant), .solid = Model::Solid::None, .shape = [=](MeshBuilder& mesh) {
            const Outline deck{{0, 5.4f}, {1.5f, 1.5f}, {1.3f, -4}, {-1.3f, -4}, {-1.5f, 1.5f}};
            mesh.Paint(kOffWhite).Loft({Section(Inset(deck, 0.5f), Axis::Y, -0.3f), Section(deck, Axis::Y, 0.9f)});
            mesh.Box({0, 1.1f, -0.6f}, {1.6f, 0.6f, 2.8f}).Beam({0, 0, 1}, {0, 12, 1}, {0.14f, 0.14f});
            // For Axis::X the pairs are (z, y): this sail ends at z = 0.8, behind the mast at 1,
            // and the painted one starts at 1.2, ahead of it.
            mesh.Extrude({{0.8f, 2}, {-3.8f, 2}, {0.8f, 11.8f}}, Axis::X, 0, 0.05f);
            mesh.Paint(Color::Hex(Variant(kFairColors, variant)));
            mesh.Extrude({{1.3f, 1.6f}, {5.2f, 1.2f}, {1.2f, 10.5f}}, Axis::X, 0, 0.05f);
        }};
}

}  // namespace Vrell::Content::Scenery
