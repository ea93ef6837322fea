/*
 * Describes the houses, halls and stands that line the roads as models whose meshes are drawn on
 * request. A variant number is first reduced to a small range, then colours, proportions and
 * extras are derived from it, so equal numbers give equal buildings. The drawing closures run
 * after the function has returned and therefore capture by value. Buildings stand centred on the
 * origin with their front towards +Z, and reach below zero to meet uneven ground. The main masses
 * go into the shape, while windows, doors and trimmings mostly go into the detail.
 */
#include <fmt/format.h>

#include "content/props/Finishes.h"
#include "content/props/Materials.h"
#include "content/props/Noise.h"
#include "content/props/Scenery.h"

using namespace Engine;

namespace Vrell::Content::Scenery {
namespace {

using Finishes::Facade;
using Finishes::kBayWidth;
using Finishes::kStoreyHeight;

constexpr float kFooting = 2;  ///< How far walls go into the ground, which is seldom level.
constexpr Color kStone = Color::Hex(0xD9D3C5);
constexpr Color kRoofFelt = Color::Hex(0x77797E);
constexpr Color kSnow = Color::Hex(0xF1F6FB);
constexpr Color kTimber = Color::Hex(0x5E4230);
constexpr std::array kBrightColors{0xC8453Au, 0x2F7F6Du, 0x2F64A8u, 0xE5A12Eu, 0x7A4A8Cu, 0x3E8E4Cu, 0xD96C34u};

// Hands the mesh back for chaining. Material and colour stay in force for the boxes that follow,
// and several callers below rely on that.
MeshBuilder& Matte(MeshBuilder& mesh, const Color& color) {
    return mesh.Use(Materials::Matte(), color);
}

/// A box on the origin, between two heights.
void Storey(MeshBuilder& mesh, const Vec3& size, float from, float to, float grow = 0) {
    // The growth is added on both sides, so 0.3 makes a 10 wide box 10.6 wide; the heights are
    // left alone.
    mesh.Box({0, (from + to) / 2, 0}, {size.x + 2 * grow, to - from, size.z + 2 * grow});
}

/// Four walls on the origin, from their footing to the eaves: nothing is seen through them.
Bounds Walled(const Vec3& size) {
    // Must stay inside the solid walls, or it would hide things that can be seen past the
    // building. Roofs are left out for that reason.
    return {{-size.x / 2, -kFooting, -size.z / 2}, {size.x / 2, size.y, size.z / 2}};
}

void Cornice(MeshBuilder& mesh, const Vec3& size, float height, const Color& color) {
    Storey(Matte(mesh, color), size, height, height + 0.7f, 0.3f);
    // The felt lies 0.1 above the stone so that the two don't flicker, and ends 0.3 inside the
    // walls. With the 0.3 overhang, a stone rim 0.6 wide shows all round.
    Matte(mesh, kRoofFelt).Quad({0, height + 0.8f, 0}, {size.x - 0.6f, size.z - 0.6f}, kUp);
}

/// A framed window in a wall that faces +Z.
void Window(MeshBuilder& mesh, const Vec3& centre, const Vec2& size, const Color& frame) {
    // Frame, pane and middle bar lie at 0.04, 0.08 and 0.11 in front of the wall, so that no two
    // surfaces share a plane. The frame shows 0.13 on each side of the pane.
    Matte(mesh, frame).Quad(centre + kForward * 0.04f, size + 0.26f, kForward);
    mesh.Use(Finishes::LitPane()).Quad(centre + kForward * 0.08f, size, kForward);
    Matte(mesh, frame).Quad(centre + kForward * 0.11f, {0.08f, size.y}, kForward);
}

/// Calls `dress` for each wall with its width, placed so that the wall is the plane z = 0.
void EachWall(MeshBuilder& mesh, const Vec3& size, const std::function<void(float width, bool isFront)>& dress) {
    for (int side = 0; side < 4; ++side) {
        const Quat turn = AngleAxis(90.0f * static_cast<float>(side), kUp);
        // Holds the wall's width and the depth behind it, which swap on the odd sides. A house of
        // 20 by 16 gets walls 20 wide at a distance of 8 and walls 16 wide at a distance of 10.
        // Side 0 is the front, towards +Z.
        const Vec2 wall = side % 2 == 0 ? Vec2(size.x, size.z) : Vec2(size.z, size.x);
        mesh.At(turn * kForward * wall.y / 2.0f, turn, [&] { dress(wall.x, side == 0); });
    }
}

/// A roof whose ridge runs along Z, with its gables.
void GableRoof(MeshBuilder& mesh, const Vec3& size, float rise, const Color& gable, const Color& roof,
               float overhang = 0.6f) {
    const float half = size.x / 2;
    // Carries the slope on beyond the wall, so the roof still rests on the wall's top edge. A
    // width of 8.5 with a rise of 3.4 slopes by 0.8, and an overhang of 0.6 puts the eaves 0.48
    // lower.
    const float eave = size.y - overhang * rise / half;
    const float ridge = size.y + rise;
    Matte(mesh, gable).Smoothing(0);
    mesh.Extrude({{-half, size.y}, {half, size.y}, {0, ridge}}, Axis::Z, -size.z / 2, size.z / 2);
    // Follows the underside up and over the ridge, then returns 0.3 to 0.35 higher for the
    // thickness. The roof stands out 0.5 beyond both gables.
    mesh.Paint(roof).Extrude({{-half - overhang, eave},
                              {0, ridge},
                              {half + overhang, eave},
                              {half + overhang, eave + 0.3f},
                              {0, ridge + 0.35f},
                              {-half - overhang, eave + 0.3f}},
                             Axis::Z, -size.z / 2 - 0.5f, size.z / 2 + 0.5f);
}

void Awning(MeshBuilder& mesh, const Vec3& top, float width, const Color& color) {
    constexpr int kStripes = 5;
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        // An odd number of stripes gives both ends the awning's own colour. At a width of 5 the
        // left edges run from -2.5 to 1.5 in steps of 1.
        const float left = width * (static_cast<float>(stripe) / kStripes - 0.5f);
        const float right = left + width / kStripes;
        const Points cloth{top + Vec3(left, 0, 0), top + Vec3(right, 0, 0), top + Vec3(right, -0.7f, 1.2f),
                           top + Vec3(left, -0.7f, 1.2f)};
        // The cloth has no thickness, so it is drawn once facing up and once facing down to be
        // seen from the pavement too.
        Matte(mesh, stripe % 2 == 0 ? color : kWhite).Polygon(cloth, kUp).Polygon(cloth, -kUp);
    }
}

void ShopFronts(MeshBuilder& mesh, const Vec3& size, int variant) {
    EachWall(mesh, size, [&](float width, bool isFront) {
        // Shops are at least 6 wide and share out what is left over: a wall of 16 gets two shops
        // of 8, centred at -4 and 4. A wall under 6 gets none.
        const int shops = static_cast<int>(width / 6);
        const float pitch = width / static_cast<float>(shops);
        for (int shop = 0; shop < shops; ++shop) {
            const float x = pitch * (static_cast<float>(shop) + 0.5f) - width / 2;
            // The whole-number division makes neighbours share a colour and a kind of sign: shops
            // 0 and 1 add nothing to the variant, shops 2 and 3 add 3.
            const Color color = Color::Hex(Variant(kBrightColors, variant + shop / 2 * 3));
            Window(mesh, {x, 1.75f, 0}, {pitch - 1.6f, 2.3f}, isFront ? color.Shaded(0.6f) : kStone);
            if (!isFront) continue;
            // Only the front gets this far. Pairs of shops alternate between an awning and a
            // glowing sign.
            if ((variant + shop / 2) % 2 == 0) {
                Awning(mesh, {x, 3.7f, 0}, pitch - 1, color);
            } else {
                mesh.Use(Materials::NightGlow(), color).Box({x, 3.55f, 0.1f}, {pitch - 1.2f, 0.7f, 0.2f});
            }
        }
    });
}

}  // namespace

Model TownBlock(int variant) {
    constexpr std::array kPastels{0xF6E3BDu, 0xF3C9A5u, 0xFAF4E8u, 0xCFE0E6u, 0xF2D78Cu, 0xEBB9A8u, 0xD5E2C4u};
    constexpr std::array kFacades{Facade::Plaster, Facade::Brick, Facade::Plaster, Facade::Office, Facade::Plaster};
    constexpr float kShopHeight = 4.3f;
    // Reduced before anything is derived, so that name and look agree: 31 gives the same block as
    // 1.
    variant %= 30;
    const Facade facade = Variant(kFacades, variant);
    const Color tint = facade == Facade::Brick ? kWhite : Color::Hex(Variant(kPastels, variant));
    // For values of Scramble from 0 up to 1 this gives two to six storeys above the shops. The
    // second argument differs for each property, so height and width don't rise together.
    const float storeys = std::floor(2 + 4.5f * Scramble(variant, 1));
    // A whole number of bays and of storeys, so that the facade pattern is not cut off at the
    // edges.
    const Vec3 size{kBayWidth * std::floor(5 + 4 * Scramble(variant, 2)), kShopHeight + storeys * kStoreyHeight, 16};
    const bool hasMansard = facade != Facade::Office && variant % 3 != 0;
    return {.name = fmt::format("Town Block {}", variant),
            .size = size,
            .shape =
                [=](MeshBuilder& mesh) {
                    Storey(mesh.Paint(Lerp(tint, kRoofFelt, 0.45f)), size, -kFooting, kShopHeight);
                    // Starts on top of the plain ground floor, so the shop height is added to the
                    // position and taken off the size.
                    Finishes::WindowedWalls(mesh, kUp * kShopHeight, size - kUp * kShopHeight, facade, tint, variant);
                    Cornice(mesh, size, size.y, kStone);
                    if (!hasMansard) return;
                    mesh.Smoothing(0).Paint(Color::Hex(variant % 2 == 0 ? 0xB2573F : 0x56606E));
                    // The mansard is 3 high around a centre 2.2 above the walls, so it begins at
                    // 0.7, right on top of the cornice.
                    mesh.TaperedBox({0, size.y + 2.2f, 0}, {size.x, 3, size.z}, {size.x - 5, size.z - 7});
                },
            .detail =
                [=](MeshBuilder& mesh) {
                    ShopFronts(mesh, size, variant);
                    // A narrow ledge from 4.1 to 4.45 that covers the joint between ground floor
                    // and facade.
                    Storey(Matte(mesh, kStone), size, kShopHeight - 0.2f, kShopHeight + 0.15f, 0.18f);
                    // Still in stone. Under a mansard this is a chimney reaching 4.7 above the
                    // walls, 1 above the roof's top at 3.7; on a flat roof it is a wide block that
                    // stands on the cornice at 0.7.
                    mesh.Box({size.x / 4, size.y + 2.4f, 2}, hasMansard ? Vec3(1, 4.6f, 1.6f) : Vec3(4, 3.4f, 5));
                    if (facade != Facade::Plaster || variant % 2 != 0) return;
                    mesh.Mirrored([&] {
                        // The middle of the second bay from the corner. The mirrored copy serves
                        // the other end of the front.
                        const Vec3 first{size.x / 2 - 1.5f * kBayWidth, kShopHeight + 0.6f, size.z / 2 + 0.5f};
                        // The ends are the first and last balcony, so they lie one storey less
                        // apart than there are balconies. Otherwise the spacing would not match
                        // the floors.
                        mesh.Row(first, first + kUp * (storeys - 1) * kStoreyHeight, static_cast<int>(storeys), [&] {
                            mesh.Box({}, {2.6f, 1, 1});
                        });
                    });
                },
            .occluder = Walled(size)};
}

Model Tower(int variant) {
    constexpr std::array kTints{0xFFFFFFu, 0xF4E6CEu, 0xC8F0E6u, 0xE4E9F2u, 0xD8E4FFu};
    variant %= 12;
    const Facade facade = variant % 3 == 1 ? Facade::Office : Facade::Glass;
    const Color tint = Color::Hex(Variant(kTints, variant));
    const Vec3 size{kBayWidth * std::floor(7 + 3 * Scramble(variant, 3)),
                    kStoreyHeight * std::floor(11 + 14 * Scramble(variant, 4)), kBayWidth * 8};
    // Set back by one bay on every side and two to six storeys high.
    const Vec3 top{size.x - 2 * kBayWidth, kStoreyHeight * static_cast<float>(2 + variant % 5), size.z - 2 * kBayWidth};
    return {.name = fmt::format("Tower {}", variant),
            .size = size,
            .shape =
                [=](MeshBuilder& mesh) {
                    // Goes down 6 instead of the usual footing, to match the `uneven` value below.
                    // Change the two together.
                    Storey(mesh.Paint(kStone.Shaded(0.8f)), size, -6, 0.6f, 0.2f);
                    Finishes::WindowedWalls(mesh, {}, size, facade, tint, variant);
                    Cornice(mesh, size, size.y, kStone);
                    Finishes::WindowedWalls(mesh, kUp * size.y, top, facade, tint, variant + 1);
                    // The upper part does not start at the ground, so its roof height is passed
                    // separately from its own size.
                    Cornice(mesh, top, size.y + top.y, kStone);
                    const Vec3 roof = kUp * (size.y + top.y);
                    // Four segments make the mast square. It narrows quickly from 3 to 0.5 in the
                    // first 5, then slowly to a point at 24.
                    if (variant % 4 == 0) mesh.Paint(kStone).Lathe(roof, kUp, {{3, 0}, {0.5f, 5}, {0, 24}}, 4);
                    // Four high around a centre 2 above the roof, so it stands on it. Variants
                    // with remainder 2 or 3 keep a bare roof.
                    if (variant % 4 == 1) mesh.Box(roof + kUp * 2.0f, {8, 4, 7});
                },
            .uneven = 6,
            .occluder = Walled(size)};
}

Model Cottage(int variant, bool snowy) {
    constexpr std::array kWalls{0xF1E6CFu, 0xB5483Au, 0xE7C36Fu, 0x94694Au, 0x7F9DB2u, 0xF4F1EAu};
    constexpr std::array kRoofs{0xA9503Au, 0x4F5661u, 0x7B4A38u};
    variant %= 6;
    const Color wall = Color::Hex(Variant(kWalls, variant));
    const int storeys = 1 + variant % 2;
    // One storey makes walls 3.4 high and two make 6.2. The window rows below depend on these
    // numbers.
    const Vec3 size{8.5f + static_cast<float>(variant % 3), 0.6f + 2.8f * static_cast<float>(storeys), 11};
    return {.name = fmt::format("Cottage {} {}", variant, snowy),
            .size = size,
            .shape =
                [=](MeshBuilder& mesh) {
                    Storey(mesh.Paint(kRoofFelt), size, -kFooting, 0.5f, 0.1f);
                    Storey(mesh.Paint(wall), size, 0.5f, size.y);
                    GableRoof(mesh, size, 3.4f, wall.Shaded(0.88f),
                              snowy ? kSnow : Color::Hex(Variant(kRoofs, variant)));
                    // Reaches from 1.5 to 4.1 above the walls. Its foot is hidden under the slope
                    // at x = 2, and its top clears the ridge, which ends at 3.75.
                    mesh.Paint(Color::Hex(0x8C5A48)).Box({2, size.y + 2.8f, -2}, {0.8f, 2.6f, 0.9f});
                },
            .detail =
                [=](MeshBuilder& mesh) {
                    EachWall(mesh, size, [&](float width, bool isFront) {
                        // With one storey both ends of the row are at 2, so the single copy fits.
                        // With two they are at 2 and 4.8, one storey of 2.8 apart.
                        mesh.Row({0, 2, 0}, {0, size.y - 1.4f, 0}, storeys, [&] {
                            mesh.Mirrored([&] { Window(mesh, {width * 0.29f, 0, 0}, {1.3f, 1.3f}, kWhite); });
                        });
                        if (!isFront) return;
                        // Lies above the wall, in the gable, which shares the plane of the front
                        // wall.
                        Window(mesh, {0, size.y + 1.2f, 0}, {1, 1}, kWhite);
                        mesh.Paint(kTimber).Box({0, 1.35f, 0.1f}, {1.1f, 2.3f, 0.14f});
                        mesh.Paint(snowy ? kSnow : kTimber).Box({0, 2.75f, 0.5f}, {2, 0.16f, 1});
                    });
                },
            .occluder = Walled(size)};
}

Model AdobeHouse(int variant) {
    constexpr std::array kWalls{0xE6BE8Cu, 0xF3E3C6u, 0xD69A6Au, 0xEFD2A6u, 0xF7F0E2u};
    variant %= 10;
    const Color wall = Color::Hex(Variant(kWalls, variant));
    const Color trim = Color::Hex(variant % 2 == 0 ? 0x2F8A9B : 0x7A4E32);
    const Vec3 size{9 + static_cast<float>(variant % 4) * 1.5f, 4, 9};
    const Vec3 upper{size.x * 0.55f, 3.2f, 6.5f};
    const Vec3 upperFoot{size.x * 0.18f, size.y, -0.8f};
    const bool hasDome = variant % 3 == 0;
    return {.name = fmt::format("Adobe House {}", variant),
            .size = size,
            .shape =
                [=](MeshBuilder& mesh) {
                    // Centre 1 and height 6 make it reach from the footing at -2 to the roof at 4.
                    mesh.Paint(wall).Box(kUp * (size.y - kFooting) / 2.0f, size + kUp * kFooting, 0.25f);
                    if (hasDome) {
                        // A quarter circle turned about the upright axis makes a half dome of
                        // radius 2.7, coarse on purpose with 3 steps and 10 sides.
                        mesh.Paint(wall.Shaded(1.05f)).Lathe(upperFoot, kUp, Arc({}, 2.7f, 0, 90, 3), 10);
                    } else {
                        // Extends from 0.4 below the flat roof to 3.2 above it, so the rounded
                        // lower edge is sunk out of sight.
                        mesh.Box(upperFoot + kUp * 1.4f, upper + kUp * 0.4f, 0.25f);
                    }
                },
            .detail =
                [=](MeshBuilder& mesh) {
                    EachWall(mesh, size, [&](float width, bool isFront) {
                        mesh.Mirrored([&] { Window(mesh, {width * 0.3f, 2, 0}, {1, 1.2f}, trim); });
                        if (!isFront) return;
                        mesh.Box({0, 1, 0.05f}, {1.3f, 2.6f, 0.12f});
                        Awning(mesh, {0, 3.1f, 0}, 3, Color::Hex(Variant(kBrightColors, variant)));
                        mesh.Paint(kTimber).Row({-width * 0.4f, 3.45f, 0.2f}, {width * 0.4f, 3.45f, 0.2f}, 6, [&] {
                            mesh.Box({}, {0.18f, 0.18f, 0.6f});
                        });
                    });
                    // This wall belongs to the smaller upper block, which EachWall does not cover,
                    // so the window is placed on its front by hand.
                    if (!hasDome) Window(mesh, upperFoot + Vec3(0, 1.7f, upper.z / 2), {1.4f, 1.1f}, trim);
                },
            // Within the bevels of the walls.
            .occluder = Walled({size.x - 0.5f, size.y, size.z - 0.5f})};
}

Model Church(bool snowy) {
    const Vec3 nave{11, 7.5f, 22};
    const Vec3 tower{5.5f, 19, 5.5f};
    const Color wall = Color::Hex(snowy ? 0xE8CF9A : 0xF4EFE2);
    Bounds naveWalls = Walled(nave);
    // The nave is drawn 2 further back than the origin, and its occluder has to move with it. It
    // spans z from -13 to 9, which leaves the front for the tower.
    naveWalls.min.z -= 2;
    naveWalls.max.z -= 2;
    return {.name = fmt::format("Church {}", snowy),
            .size = {11, 12, 26},
            .shape =
                [=](MeshBuilder& mesh) {
                    mesh.At({0, 0, -2}, [&] {
                        Storey(mesh.Paint(wall), nave, -kFooting, nave.y);
                        GableRoof(mesh, nave, 5, wall, snowy ? kSnow : Color::Hex(0xA9503A));
                        EachWall(mesh, nave, [&](float width, bool) {
                            // The long walls get four windows and the end walls two. The front
                            // pair stands at 3.96 to each side, clear of the tower's half width of
                            // 2.75.
                            mesh.Row({-width * 0.36f, 4, 0}, {width * 0.36f, 4, 0}, static_cast<int>(width / 5), [&] {
                                Window(mesh, {}, {1.1f, 3.2f}, kStone);
                            });
                        });
                    });
                    // The tower spans z from 7.25 to 12.75 and so reaches 1.75 into the nave,
                    // leaving no gap between them.
                    mesh.At({0, 0, 10}, [&] {
                        Storey(mesh.Paint(wall), tower, -kFooting, tower.y);
                        // The profile starts at the axis, which closes the underside where the
                        // spire juts out over the tower.
                        mesh.Paint(Color::Hex(0x4E8C7C))
                            .Lathe(kUp * tower.y, kUp, {{0, 0}, {4.1f, 0}, {2, 2.5f}, {0, 13}}, 8);
                        EachWall(mesh, tower, [&](float, bool isFront) {
                            Window(mesh, {0, 16, 0}, {1.4f, 2.6f}, kStone);
                            mesh.Paint(kTimber).Cylinder({0, 12, 0}, {0, 12, 0.15f}, 1);
                            if (isFront) mesh.Box({0, 1.4f, 0.05f}, {2.2f, 3.8f, 0.2f});
                        });
                    });
                },
            .occluder = naveWalls};
}

Model Warehouse(int variant, bool snowy) {
    constexpr std::array kCladding{0xC9CFD4u, 0x6E93B4u, 0xE2D8C0u, 0xB5614Au, 0x7FA08Cu};
    variant %= 10;
    const Color wall = Color::Hex(Variant(kCladding, variant));
    const Color band = Color::Hex(Variant(kBrightColors, variant + 2));
    const int halls = 2 + variant % 2;
    const Vec3 hall{15, 8 + static_cast<float>(variant % 3), 24};
    const Vec3 size{hall.x * static_cast<float>(halls), hall.y, hall.z};
    const auto eachHall = [=](MeshBuilder& mesh, const MeshBuilder::Shapes& shapes) {
        // The ends are the middles of the outer halls: three halls of 15 stand at -15, 0 and 15,
        // two at -7.5 and 7.5.
        mesh.Row(kRight * (hall.x - size.x) / 2.0f, kRight * (size.x - hall.x) / 2.0f, halls, shapes);
    };
    return {.name = fmt::format("Warehouse {} {}", variant, snowy),
            .size = size,
            .shape =
                [=](MeshBuilder& mesh) {
                    Storey(mesh.Paint(kStone.Shaded(0.78f)), size, -kFooting, 1.2f, 0.08f);
                    Storey(mesh.Paint(band), size, size.y - 1, size.y, 0.08f);
                    Finishes::RibbedWalls(mesh, {}, size, wall, 0.7f);
                    eachHall(mesh, [&] {
                        // No overhang here, so the roofs of neighbouring halls meet in a valley
                        // instead of running into each other.
                        GableRoof(mesh, hall, 2.4f, wall.Shaded(0.92f), snowy ? kSnow : Color::Hex(0x8A929B), 0);
                        mesh.Paint(Color::Hex(0x39404A)).Box({-1.5f, 2.2f, size.z / 2}, {6.6f, 6, 0.3f});
                    });
                },
            .detail =
                [=](MeshBuilder& mesh) {
                    eachHall(mesh, [&] {
                        // Six slats 0.82 apart and 0.74 high leave gaps of 0.08, through which the
                        // dark door behind them shows as lines. They lie 0.05 in front of it.
                        Matte(mesh, Color::Hex(0xDDE1E4)).Row({-1.5f, 0.4f, 0}, {-1.5f, 4.5f, 0}, 6, [&] {
                            mesh.Quad({0, 0, size.z / 2 + 0.2f}, {6, 0.74f}, kForward);
                        });
                        mesh.Paint(band).Box({4.6f, 1, size.z / 2}, {1.1f, 2.4f, 0.3f});
                        mesh.Use(Materials::NightGlow()).Box({-1.5f, 5.6f, size.z / 2 + 0.2f}, {1.2f, 0.2f, 0.4f});
                    });
                    EachWall(mesh, size, [&](float width, bool) {
                        // The row keeps 3 away from the corners, and its windows end below the
                        // coloured band around the top metre. A wall of 24 gets four.
                        mesh.Row({-width / 2 + 3, size.y - 1.8f, 0}, {width / 2 - 3, size.y - 1.8f, 0},
                                 static_cast<int>(width / 5), [&] {
                                     Window(mesh, {}, {3, 0.7f}, kStone);
                                 });
                    });
                },
            .occluder = Walled(size)};
}

Model Grandstand(int variant) {
    constexpr int kRows = 8;
    constexpr int kSeats = 26;
    variant %= 4;
    const Color color = Color::Hex(Variant(kBrightColors, variant));
    // The front edge of a row, as distance along z and height: row 0 is at (8, 2.4) and row 7 at
    // (-6, 10.8).
    const auto step = [](int row) { return Vec2(8 - 2 * row, 2.4f + 1.2f * static_cast<float>(row)); };
    return {.name = fmt::format("Grandstand {}", variant),
            .size = {44, 12, 18},
            .shape =
                [=](MeshBuilder& mesh) {
                    Outline side{{-8, -4}, {8, -4}};
                    // Each row adds the front and back of its tread. The next row begins straight
                    // above that back, which makes the riser, and the last one closes down the
                    // rear wall.
                    for (int row = 0; row < kRows; ++row) side.insert(side.end(), {step(row), step(row) - Vec2(2, 0)});
                    mesh.Paint(Color::Hex(0x66707E)).Extrude(side, Axis::X, -22, 22);
                    mesh.Paint(color).Box({0, 1.6f, 8.1f}, {44.2f, 2.2f, 0.3f});
                    mesh.Beam({0, 15, -9}, {0, 17.5f, 7}, {46, 0.5f});
                    mesh.Paint(kWhite).Row({-21, 0, -8}, {21, 0, -8}, 5, [&] {
                        mesh.Beam({}, {0, 15, 0}, {0.6f, 0.6f}).Beam({0, 11, 0}, {0, 16.3f, 9}, {0.35f, 0.35f});
                    });
                    // One count runs through all places: 27 is the second seat of the second row.
                    for (int seat = 0; seat < kRows * kSeats; ++seat) {
                        // This one number decides whether a seat is taken, how far the spectator
                        // is shifted sideways and which colour is worn. Values under 0.35 leave
                        // the seat empty.
                        const float luck = Scramble(seat, variant);
                        if (luck < 0.35f) continue;
                        const Vec2 row = step(seat / kSeats);
                        const Vec3 foot{static_cast<float>(seat % kSeats) * 1.62f - 21 + luck, row.y, row.x - 0.7f};
                        mesh.Paint(Color::Hex(Variant(kBrightColors, static_cast<int>(luck * 999))).Shaded(1.15f));
                        // Spectators are flat and face the track. The body ends at 1.1 and the
                        // head starts just above it, at 1.11.
                        mesh.Quad(foot + kUp * 0.55f, {0.75f, 1.1f}, kForward);
                        mesh.Paint(Color::Hex(0xE2B08A)).Quad(foot + kUp * 1.32f, {0.4f, 0.42f}, kForward);
                    }
                },
            .uneven = 4};
}

}  // namespace Vrell::Content::Scenery
