/*
 * Describes roadside things as Models: a name, a size and a recipe that draws the mesh when it is
 * called. Pole and CarBody hold the parts that several recipes share. Paint, Use and Smoothing
 * stay in force on the mesh builder until the next such call, so the order of the calls within a
 * recipe matters. Recipes that depend on an argument capture it by value, because they outlive the
 * function that returns them.
 */
#include <fmt/format.h>

#include "content/props/CourseProps.h"
#include "content/props/Finishes.h"
#include "content/props/Materials.h"
#include "content/props/Scenery.h"

using namespace Engine;

namespace Vrell::Content::Scenery {
namespace {

constexpr Color kIron = Color::Hex(0x454D57);
constexpr Color kZinc = Color::Hex(0xA9B0B6);
constexpr Color kWood = Color::Hex(0x94693F);
constexpr Color kLampGlass = Color::Hex(0xFFF1CF);
constexpr auto kPost = Model::Solid::Post;

// Tapers to 0.6 of its radius at the top and starts a metre below the origin, so that no gap shows
// where the ground falls away. Its colour stays set for whatever the caller draws next, as the arm
// of the street lamp and the crossbars of the telegraph pole rely on.
void Pole(MeshBuilder& mesh, const Color& color, float radius, float height) {
    mesh.Smoothing(95).Paint(color).Lathe({}, kUp, {{radius, -1}, {radius * 0.6f, height}}, 4);
    // Otherwise the caller's boxes would be smoothed like the pole.
    mesh.Smoothing(MeshBuilder::kDefaultSmoothing);
}

// The nose looks along +Z. The cabin always begins at 1.05 and runs back to cabinEnd: -1.5 makes
// it 2.55 long, -2.05 makes it 3.1.
void CarBody(MeshBuilder& mesh, const Color& paint, float cabinEnd) {
    const float half = Props::kCarSize.x / 2;
    const Outline side{{-2.15f, 0.25f}, {2.15f, 0.25f}, {2.2f, 0.68f}, {1.1f, 0.92f}, {-2.1f, 0.95f}, {-2.2f, 0.6f}};
    mesh.Paint(paint).Extrude(side, Axis::X, -half, half, 0.09f);
    const float length = 1.05f - cabinEnd;
    const float middle = (1.05f + cabinEnd) / 2;
    // The roof panel is set back by the same 0.15 as the top of the glass below, and is 0.05
    // longer than that top so that it covers the rim. Change these numbers together.
    mesh.Box({0, 1.42f, middle - 0.15f}, {1.42f, 0.06f, length - 1});
    mesh.Smoothing(0).Paint(Color::Hex(0x2B3B4C));
    mesh.TaperedBox({0, 1.15f, middle}, {1.68f, 0.5f, length}, {1.38f, length - 1.05f}, {0, -0.15f});
    // Only the parts at positive X are given here; the mirror adds the other side.
    mesh.Mirrored([&] {
        mesh.Paint(paint).Beam({0.84f, 0.9f, -0.3f}, {0.69f, 1.42f, -0.35f}, {0.05f, 0.12f});
        // The nose reaches 2.2 at its furthest, so the lamp stands 5 mm clear of the paint instead
        // of flickering within it.
        mesh.Paint(kLampGlass).Quad({0.58f, 0.6f, 2.205f}, {0.38f, 0.13f}, kForward);
        mesh.Paint(Color::Hex(0xB3201C)).Box({0.6f, 0.74f, -2.15f}, {0.4f, 0.13f, 0.08f});
        for (const float z : {-1.35f, 1.35f}) {
            mesh.Paint(Color::Hex(0x1E2024)).Cylinder({0.65f, 0.32f, z}, {half + 0.02f, 0.32f, z}, 0.33f, 10);
            // The hub lies a centimetre outside the face of the tyre, which ends at half + 0.02,
            // and so is not hidden by it.
            mesh.Paint(kZinc).At({0, 0.32f, z},
                                 [&] { mesh.Polygon(Section(Circle(0.19f, 8), Axis::X, half + 0.03f), kRight); });
        }
    });
}

}  // namespace

Model StreetLamp() {
    return {.name = "Street Lamp", .size = {0.4f, 9, 0.4f}, .solid = kPost, .detail = [](MeshBuilder& mesh) {
                Pole(mesh, kIron, 0.16f, 8.2f);
                // The arm starts 0.1 below the top of the pole and ends 0.1 inside the lamp head,
                // so that no joint shows. The size above takes in the post but not this arm, which
                // overhangs to about 3.7.
                mesh.Beam({0, 8.1f, 0}, {0, 8.9f, 2.6f}, {0.11f, 0.11f}).Box({0, 8.95f, 3.1f}, {0.45f, 0.14f, 1.2f});
                // Hangs from the underside of the head, sunk into it by a centimetre.
                mesh.Use(Materials::NightGlow(), kLampGlass).Box({0, 8.8f, 3.15f}, {0.36f, 0.18f, 0.95f});
            }};
}

Model Floodlight() {
    return {.name = "Floodlight", .size = {1, 20, 1}, .solid = kPost, .shape = [](MeshBuilder& mesh) {
                Pole(mesh, kZinc, 0.4f, 19);
                mesh.At({0, 19.5f, 0.2f}, Euler(20, 0, 0), [&] {
                    mesh.Paint(kIron).Box({}, {4.2f, 2.2f, 0.4f});
                    // Three columns of two make six lamps. They stand 5 cm before the front of the
                    // housing, which is at 0.2, and tilt with it because they are drawn inside the
                    // same At.
                    mesh.Use(Materials::NightGlow(), kLampGlass).Row({-1.35f, 0, 0.25f}, {1.35f, 0, 0.25f}, 3, [&] {
                        mesh.Quad({0, 0.5f, 0}, {1.1f, 0.8f}, kForward).Quad({0, -0.5f, 0}, {1.1f, 0.8f}, kForward);
                    });
                });
            }};
}

Model TelegraphPole() {
    return {.name = "Telegraph Pole", .size = {0.4f, 9, 0.4f}, .solid = kPost, .shape = [](MeshBuilder& mesh) {
                Pole(mesh, kWood.Shaded(0.75f), 0.2f, 9);
                mesh.Box({0, 8.4f, 0}, {0.14f, 0.14f, 2.4f}).Box({0, 7.6f, 0}, {0.14f, 0.14f, 1.7f});
            }};
}

Model MarkerPost() {
    return {
        .name = "Marker Post", .size = {0.2f, 1, 0.2f}, .solid = Model::Solid::None, .detail = [](MeshBuilder& mesh) {
            // Reaches from 0.5 below the ground to 1.1 above it.
            mesh.Box({0, 0.3f, 0}, {0.13f, 1.6f, 0.16f});
            // A centimetre larger than the post on each side, so that the band wraps round it.
            mesh.Use(Materials::NightGlow(), Color::Hex(0xE0452F)).Box({0, 0.9f, 0}, {0.15f, 0.22f, 0.18f});
        }};
}

Model BusShelter() {
    return {.name = "Bus Shelter", .size = {4.4f, 2.7f, 1.4f}, .detail = [](MeshBuilder& mesh) {
                mesh.Paint(Color::Hex(0x2F7F6D)).Box({0, 2.65f, 0.1f}, {4.6f, 0.16f, 1.7f}, 0.05f);
                // The posts go 0.2 into the ground and end 3 cm inside the roof. They keep the
                // roof's paint.
                mesh.Row({-2.1f, 1.2f, -0.6f}, {2.1f, 1.2f, -0.6f}, 3, [&] { mesh.Box({}, {0.1f, 2.8f, 0.1f}); });
                mesh.Paint(Color::Hex(0xA7C4D2)).Box({0, 1.45f, -0.6f}, {4.2f, 1.9f, 0.04f});
                mesh.Paint(kWood).Box({-0.3f, 0.55f, -0.35f}, {3, 0.08f, 0.45f});
                mesh.Use(Materials::NightGlow(), Color::Hex(0xF2C14E)).Box({2.1f, 1.3f, 0}, {0.14f, 2.5f, 1.15f});
            }};
}

Model Bench() {
    return {.name = "Bench", .size = {2, 0.9f, 0.7f}, .detail = [](MeshBuilder& mesh) {
                mesh.Paint(kWood).Box({0, 0.48f, 0}, {2, 0.07f, 0.55f}).Box({0, 0.8f, -0.28f}, {2, 0.36f, 0.06f});
                // The legs go 0.15 into the ground and just meet the underside of the seat.
                mesh.Paint(kIron).Mirrored([&] { mesh.Box({0.8f, 0.15f, -0.05f}, {0.08f, 0.6f, 0.5f}); });
            }};
}

Model Car(int variant) {
    constexpr std::array kPaints{0xC43B33u, 0xE9EAECu, 0x3468B0u, 0x40454Du, 0xE6B432u, 0x9FA8B0u, 0x3C8A68u};
    // Wrapped before the name is made, so that 15 and 1 are the same car under the same name.
    variant %= 14;
    return {.name = fmt::format("Car {}", variant), .size = Props::kCarSize, .detail = [=](MeshBuilder& mesh) {
                // Even numbers get the short cabin and odd ones the long.
                CarBody(mesh, Color::Hex(Variant(kPaints, variant)), variant % 2 == 0 ? -1.5f : -2.05f);
            }};
}

Model Flag(int variant) {
    constexpr std::array kCloths{0xE2483Du, 0xFFB020u, 0x2F7FD0u, 0x3DB67Cu};
    variant %= 4;
    return {.name = fmt::format("Flag {}", variant),
            .size = {0.4f, 11, 0.4f},
            .solid = kPost,
            .shape = [=](MeshBuilder& mesh) {
                Pole(mesh, kWhite, 0.14f, 11);
                const Outline wave{{0, 0}, {1.2f, 0.3f}, {2.4f, -0.2f}, {3.6f, 0.2f}};
                const Points low = Section(wave, Axis::Y, 8.7f);
                const Points high = Section(wave, Axis::Y, 10.9f);
                // A sheet shows one face only. The second, with its edges swapped, faces the other
                // way, so that the cloth is seen from both sides.
                mesh.Paint(Color::Hex(Variant(kCloths, variant))).Sheet({low, high}).Sheet({high, low});
            }};
}

Model Signboard() {
    return {.name = "Signboard", .size = {7, 5, 0.4f}, .shape = [](MeshBuilder& mesh) {
                mesh.Paint(kZinc).Mirrored([&] { mesh.Box({2.8f, 1.5f, -0.1f}, {0.2f, 5, 0.2f}); });
                mesh.Paint(kZinc).Box({0, kSignHeight, 0}, {7.2f, 1.9f, 0.2f}, 0.06f);
                // The same depth as the frame but 3 cm further forward: the front shows dark blue
                // within a zinc border, while the back stays zinc.
                mesh.Paint(Color::Hex(0x1D3550)).Box({0, kSignHeight, 0.03f}, {6.95f, 1.65f, 0.2f});
            }};
}

Model Railing(float length) {
    constexpr Color kGreen = Color::Hex(0x4F6B60);
    return {.name = fmt::format("Railing {:.1f}", length),
            .size = {0.3f, 2, length},
            .shape =
                [=](MeshBuilder& mesh) {
                    // Centred on the ground, so half of the wall is buried and 0.55 shows.
                    mesh.Paint(Color::Hex(0xBDB9AE)).Box({}, {0.3f, 1.1f, length});
                },
            .detail =
                [=](MeshBuilder& mesh) {
                    mesh.Paint(kGreen).Box({0, 1.85f, 0}, {0.06f, 0.07f, length});
                    // The bays stretch or shrink to fill the length, and even a very short railing
                    // has one.
                    const int bays = std::max(1, static_cast<int>(std::lround(length / Props::kFenceLength)));
                    // Half the width of a post is taken off, so that the end posts finish flush
                    // with the wall.
                    const Vec3 end = kForward * (length / 2 - 0.07f);
                    mesh.Row(-end, end, bays + 1, [&] { mesh.Box({0, 1.3f, 0}, {0.14f, 1.6f, 0.14f}); });
                    // Eight gaps to a bay: two bays have 3 posts and 17 bars, with every eighth
                    // bar falling on a post. Each bar is a pair of flat quads facing opposite
                    // ways, which is cheaper than a box.
                    mesh.Row(-end, end, bays * 8 + 1, [&] {
                        mesh.Mirrored([&] { mesh.Quad({0.02f, 1.27f, 0}, {0.06f, 1.46f}, kRight); });
                    });
                }};
}

}  // namespace Vrell::Content::Scenery
