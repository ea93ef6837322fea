/*
 * Describes industrial scenery as models: a name, a size and a function that draws the mesh on a
 * builder it is given. These functions capture what they need by value, since they outlive the
 * call that made them. Where a variant is reduced first, the name and the shape both use the
 * reduced number and so agree. Containers come in two kinds, the detailed one from AddContainer
 * and a cheap shell that the piles repeat. Random choices come from Scramble with fixed seeds, not
 * from any changing state.
 */
#include <fmt/format.h>

#include "content/props/CourseProps.h"
#include "content/props/Finishes.h"
#include "content/props/Freight.h"
#include "content/props/Noise.h"
#include "content/props/Scenery.h"

using namespace Engine;

namespace Vrell::Content::Scenery {
namespace {

using Props::kContainerSize;

constexpr Color kSteel = Color::Hex(0x4A515A);
constexpr Color kOffWhite = Color::Hex(0xE9EAE6);
constexpr Color kSignalRed = Color::Hex(0xCF4636);
constexpr std::array kContainerColors{0xC4503Au, 0x2F6DB0u, 0xE39B2Du, 0x3E9070u, 0xD9DCDDu, 0x8E3B38u, 0x35A0B4u};

/// Its ribs are only painted on, since there are hundreds in view.
void ContainerShell(MeshBuilder& mesh, const Vec3& foot, const Vec3& size, int variant) {
    const Color color = Color::Hex(Variant(kContainerColors, variant));
    Finishes::RibbedWalls(mesh, foot, size - Vec3(0.06f, 0, 0.06f), color, 0.36f);
    // Has to follow the walls, whose material it keeps. With no repeats the whole lid takes a
    // single point of the texture, so it shows no ribs.
    mesh.Quad(foot + kUp * (size.y - 0.03f), {size.x, size.z}, kUp, {0, 0});
}

/// Piles side by side, each of one container up to `most`.
void ContainerPiles(MeshBuilder& mesh, int across, int most, int seed) {
    for (int pile = 0; pile < across; ++pile) {
        // Centred on the origin: three piles stand at -2.6, 0 and 2.6.
        const float x = (static_cast<float>(pile) - static_cast<float>(across - 1) / 2) * (kContainerSize.x + 0.16f);
        // A scramble of 0.7 takes two off, leaving one of three. The loop's lower limit keeps a
        // pile from vanishing.
        const int count = most - static_cast<int>(Scramble(pile, seed) * 3);
        for (int level = 0; level < std::max(count, 1); ++level) {
            // Each is 5 cm lower than its level, which leaves a dark gap between them. Multiplying
            // by 9 gives every container its own number while piles are no more than nine high.
            ContainerShell(mesh, {x, static_cast<float>(level) * kContainerSize.y, 0}, kContainerSize - kUp * 0.05f,
                           static_cast<int>(Scramble(pile * 9 + level, seed) * 99));
        }
    }
}

void Hull(MeshBuilder& mesh, const Color& color) {
    // The outline at one height, bow towards +Z. `flare` pushes out the bow and stern but leaves
    // the sides at 13: the bow is at 76 for 0 and at 85 for 1. The rings have equally many points,
    // in the same order, for the loft to join.
    const auto deck = [](float height, float flare) {
        return Section({{0, 76 + 9 * flare},
                        {7 + 3 * flare, 66},
                        {13, 46},
                        {13, -66},
                        {9 + 2 * flare, -76 - 3 * flare},
                        {-9 - 2 * flare, -76 - 3 * flare},
                        {-13, -66},
                        {-13, 46},
                        {-7 - 3 * flare, 66}},
                       Axis::Y, height);
    };
    // Each band starts with the ring that ended the last, so the colours meet without a gap. The
    // lowest ring is 2 metres under the origin.
    mesh.Paint(Color::Hex(0x9E3A2E)).Loft({deck(-2, 0), deck(2, 0.2f)});
    mesh.Paint(color).Loft({deck(2, 0.2f), deck(10, 0.95f)});
    mesh.Paint(kOffWhite).Loft({deck(10, 0.95f), deck(10.7f, 1)});
}

}  // namespace

Model Container(int variant, float length) {
    // One for each of the colours.
    variant %= 7;
    const Vec3 size{kContainerSize.x, kContainerSize.y, length};
    return {
        .name = fmt::format("Container {} {}", variant, length),
        .size = size,
        .shape = [=](MeshBuilder& mesh) { AddContainer(mesh, size, Color::Hex(Variant(kContainerColors, variant))); },
        .uneven = 0.4f};
}

Model ContainerStack(int variant) {
    // Serves as the seed as well, so there are twelve arrangements; odd ones may be a container
    // higher.
    variant %= 12;
    return {.name = fmt::format("Container Stack {}", variant),
            .size = {7.7f, 7.8f, kContainerSize.z},
            .shape = [=](MeshBuilder& mesh) { ContainerPiles(mesh, 3, 3 + variant % 2, variant); },
            .uneven = 0.4f};
}

Model Crates(int variant) {
    variant %= 3;
    return {.name = fmt::format("Crates {}", variant),
            .size = {4.2f, 1.5f, 2.8f},
            .detail =
                [=](MeshBuilder& mesh) {
                    for (int crate = 0; crate < 7 + variant; ++crate) {
                        // Whole-number division fills a layer of three by two, then starts the
                        // next. Crate 7 is in the middle column, front row and upper layer, at (0,
                        // 1.4, -0.7).
                        const Vec3 foot = Vec3(crate % 3 - 1, crate / 6, crate / 3 % 2) * 1.4f - kForward * 0.7f;
                        const Color wood = Color::Hex(0xC9A068).Shaded(0.8f + 0.25f * Scramble(crate, variant));
                        // The top comes to 1.4, exactly where the next layer starts. The pallet is
                        // centred on the foot, so half of it sinks into what is below.
                        mesh.Paint(wood).Box(foot + kUp * 0.78f, {1.2f, 1.24f, 1.2f});
                        mesh.Paint(wood.Shaded(0.65f)).Box(foot, {1.3f, 0.34f, 1.3f});
                    }
                },
            .uneven = 0.4f};
}

Model LogPile() {
    return {.name = "Log Pile", .size = {5, 3, 9}, .shape = [](MeshBuilder& mesh) {
                for (int row = 0; row < 4; ++row) {
                    // Logs are 0.95 apart in every row, and each row is drawn in by half of that
                    // at both ends, so its logs rest in the hollows of the one below. Rows hold 5,
                    // 4, 3 and 2.
                    const Vec3 end{1.9f - 0.475f * static_cast<float>(row), 0.35f + 0.8f * static_cast<float>(row), 0};
                    mesh.Row(end * Vec3(-1, 1, 1), end, 5 - row, [&] {
                        mesh.Smoothing(70).Paint(Color::Hex(0x74533A));
                        // The paint changes after the bark is drawn, so it applies to the cut ends
                        // alone.
                        mesh.Lathe({}, kForward, {{0.5f, -4.4f}, {0.5f, 4.4f}}, 6).Paint(Color::Hex(0xE0BC84));
                        for (const float z : {-4.4f, 4.4f})
                            mesh.Polygon(Section(Circle(0.5f, 6), Axis::Z, z), kForward * z);
                    });
                }
            }};
}

Model Heap(const Color& color) {
    return {.name = fmt::format("Heap {}", color.r), .size = {11, 5, 11}, .shape = [=](MeshBuilder& mesh) {
                // The gradient ends at 6, the height of the peak.
                mesh.Smoothing(0).Gradient(color.Shaded(0.85f), 0, color.Shaded(1.1f), 6);
                // Starts below ground, where it is widest, so that no gap shows on a slope. At
                // ground level the radius is about 7.4.
                mesh.Lathe({}, kUp, {{9, -1.5f}, {4.6f, 2.6f}, {1.2f, 5.6f}, {0, 6}}, 9);
            }};
}

Model StorageTank(int variant) {
    variant %= 2;
    const float height = 10 + 3 * static_cast<float>(variant);
    return {.name = fmt::format("Storage Tank {}", variant), .size = {16, height, 16}, .shape = [=](MeshBuilder& mesh) {
                // The wall goes 2 metres into the ground, and the last point closes the roof at
                // the axis.
                mesh.Paint(kOffWhite).Lathe({}, kUp, {{8.5f, -2}, {8.5f, height}, {0, height + 1.6f}}, 16);
                mesh.Paint(variant == 0 ? kSignalRed : Color::Hex(0x2F6DB0));
                // A band 10 cm proud of the wall, with no need of a top or bottom.
                mesh.Lathe({}, kUp, {{8.6f, height - 2.6f}, {8.6f, height - 1.4f}}, 16);
                mesh.Paint(kSteel).Box({0, height / 2, 8.6f}, {0.8f, height + 2, 0.4f});
            }};
}

Model Silo() {
    return {.name = "Silo", .size = {14, 18, 6.5f}, .shape = [](MeshBuilder& mesh) {
                mesh.Mirrored([&] {
                    mesh.Paint(Color::Hex(0xC5CBD0)).Lathe({3.6f, 0, 0}, kUp, {{3.3f, -2}, {3.3f, 16}}, 12);
                    // From the axis out to the eaves and back up to the tip, so the overhang of 20
                    // cm has an underside.
                    mesh.Paint(kSignalRed).Lathe({3.6f, 16, 0}, kUp, {{0, 0}, {3.5f, 0}, {0, 2.6f}}, 12);
                });
                // The upright reaches from -2 to 20, just past the bridge that joins the two.
                mesh.Paint(kSteel).Box({0, 19, 0}, {9, 0.9f, 1.2f}).Box({0, 9, 1.5f}, {1.2f, 22, 1.2f});
            }};
}

Model Chimney() {
    return {.name = "Chimney", .size = {5, 48, 5}, .shape = [](MeshBuilder& mesh) {
                // Radius and height. Each section starts at the level where the last one ended, so
                // only the colour changes: white to 28, then red and white in turn, with white at
                // the top.
                const Outline levels{{2.9f, -2}, {2.1f, 28}, {1.97f, 33}, {1.85f, 38}, {1.72f, 43}, {1.6f, 48}};
                for (std::size_t i = 1; i < levels.size(); ++i) {
                    mesh.Paint(i % 2 == 0 ? kSignalRed : kOffWhite).Lathe({}, kUp, {levels[i - 1], levels[i]}, 10);
                }
            }};
}

Model PumpJack() {
    return {
        .name = "Pump Jack", .size = {3, 6, 11}, .shape = [](MeshBuilder& mesh) {
            // The base is centred on the ground, so half of its height shows.
            mesh.Paint(kSteel).Box({}, {3, 1, 11}).Beam({0, 0, 5}, {0, 7, 5}, {0.1f, 0.1f});
            mesh.Mirrored([&] {
                mesh.Beam({1.2f, 0, 1.6f}, {0, 6, 0}, {0.25f, 0.25f}).Beam({1.2f, 0, -1.6f}, {0, 6, 0}, {0.25f, 0.25f});
                mesh.Beam({0.7f, 1.8f, -3.6f}, {0.2f, 5.3f, -3.8f}, {0.15f, 0.15f});
            });
            // The beam passes z = 0 at a height of about 6.1, resting on the legs that meet at 6.
            mesh.Paint(Color::Hex(0xE5A12E)).Beam({0, 5.3f, -4}, {0, 6.9f, 4.2f}, {0.5f, 0.6f});
            // Pairs are Z and height here, which puts the head around the far end of the beam.
            mesh.Paint(kSignalRed).Extrude({{3.8f, 7.8f}, {4.6f, 8.2f}, {5.2f, 6.8f}, {5, 5.2f}}, Axis::X, -0.4f, 0.4f);
            mesh.Cylinder({-0.6f, 1.7f, -3.4f}, {0.6f, 1.7f, -3.4f}, 1.3f);
        }};
}

Model ContainerShip(int variant) {
    return {
        .name = fmt::format("Container Ship {}", variant), .size = {26, 12, 160}, .shape = [=](MeshBuilder& mesh) {
            const Color livery = Color::Hex(variant % 2 == 0 ? 0x1F3F68 : 0x27604F);
            Hull(mesh, livery);
            // Parts that only need paint come before the first change of material below.
            mesh.Paint(kOffWhite).Beam({0, 10, 72}, {0, 23, 72}, {0.5f, 0.5f});
            mesh.Box({0, 27.6f, -57}, {27, 0.8f, 12}).Box({0, 31.3f, -56}, {20, 0.6f, 9});
            mesh.Beam({0, 31, -57}, {0, 39, -57}, {0.5f, 0.5f}).Box({0, 36, -57}, {6, 0.3f, 0.3f});
            mesh.Paint(livery).TaperedBox({0, 21, -69}, {7, 21, 8}, {5, 5.5f});
            mesh.Paint(kSignalRed).Box({0, 29, -69}, {5.7f, 2, 6.3f});
            // The glass fills the space from 28 to 31, between the two slabs drawn above.
            mesh.Use(Finishes::LitPane()).Box({0, 29.5f, -56}, {19, 3, 8});
            // Stands on the deck and ends at 27.2, the underside of the lower slab. The front is
            // exactly six bays wide and five storeys high.
            Finishes::WindowedWalls(mesh, {0, 10.7f, -57}, {19.2f, 16.5f, 9.6f}, Finishes::Facade::Plaster, kWhite, 0);
            for (int bay = 0; bay < 7; ++bay) {
                // Bays are 13.6 apart for containers of 12.2. The foremost ends at 45.7, just
                // before the hull narrows at 46, and nine piles take 23.24 of its 26 metres.
                // Multiplying the variant by 10 keeps the seeds of different ships apart.
                mesh.At({0, 10.7f, -42 + 13.6f * static_cast<float>(bay)},
                        [&] { ContainerPiles(mesh, 9, 3 + (bay + variant) % 3, bay + variant * 10); });
            }
        }};
}

Model DockCrane(int variant) {
    return {
        .name = fmt::format("Dock Crane {}", variant % 2),
        .size = {20, 40, 20},
        .solid = Model::Solid::None,
        .shape = [=](MeshBuilder& mesh) {
            const Color paint = variant % 2 == 0 ? kSignalRed : Color::Hex(0x2F7FC0);
            const Vec2 leg{1.4f, 1.4f};
            const Vec3 peak{0, 54, 6};
            for (const float z : {-9.0f, 9.0f}) {
                // Painted anew on each pass, since the feet of the last one left the builder on
                // steel.
                mesh.Paint(paint).Box({0, 2.4f, z}, {20, 1.6f, 1.6f}).Box({0, 34, z}, {19.5f, 1.8f, 1.5f});
                mesh.Mirrored([&] {
                    mesh.Beam({9, 1.6f, z}, {9, 34, z}, leg).Beam({9, 34, z}, peak, leg * 0.55f);
                    mesh.Paint(kSteel).Box({8, 0.8f, z}, {5, 1.7f, 1.2f});
                });
            }
            mesh.Mirrored([&] {
                mesh.Paint(paint).Beam({9, 14, -9}, {9, 14, 9}, leg * 0.9f).Beam({9, 14, -9}, {9, 33, 9}, leg * 0.6f);
                // Two girders from -23 to 49 along Z, hung from the peak by the stays that follow.
                mesh.Paint(kOffWhite).Box({2.4f, 35.8f, 13}, {1.1f, 2, 72});
                for (const float z : {-22.0f, 26.0f, 46.0f}) mesh.Beam(peak, {2.4f, 36.5f, z}, {0.25f, 0.25f});
                // The ropes end at 29, on top of the yellow spreader at the end.
                mesh.Paint(kSteel).Beam({2, 35, 24}, {4, 29, 24}, {0.12f, 0.12f});
            });
            mesh.Paint(kOffWhite).Box({0, 39.2f, -13}, {9, 5, 13}, 0.3f);
            mesh.Paint(Color::Hex(0xF2BE2C)).Box({0, 28.7f, 24}, {12, 0.7f, 2.4f}).Box({0, 34, 22}, {4, 2.4f, 6});
        }};
}

}  // namespace Vrell::Content::Scenery
