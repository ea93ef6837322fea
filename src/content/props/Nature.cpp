/*
 * Builds the recipes for plants and rocks. The functions fold a variant into a small range, derive
 * sizes and colours from it, and return a Model whose lambdas draw only once they are handed a
 * MeshBuilder, so they capture by value and outlive the call. The folded variant also goes into
 * the name, under which meshes are shared. Foliage and stones come from Lump, whose irregularity
 * rests on Scramble, so equal seeds give equal shapes.
 */
#include <fmt/format.h>

#include "content/props/Noise.h"
#include "content/props/Scenery.h"

using namespace Engine;

namespace Vrell::Content::Scenery {
namespace {

constexpr Color kBark = Color::Hex(0x6B4E37);
constexpr Color kSnow = Color::Hex(0xF1F6FB);

/// A ring whose corners stray from the circle by up to `roughness` of its radius.
Points RoughRing(const Vec3& centre, float radius, int sides, float roughness, int seed) {
    Points ring = Section(Circle(radius, sides), Axis::Y, 0);
    // Scramble's 0..1 becomes -1..1, so a roughness of 0.16 scales each corner by 0.84 to 1.16. A
    // corner's factor depends on its index and the seed but not on the radius, so rings that share
    // a seed line up.
    for (int i = 0; i < sides; ++i) ring[i] = centre + ring[i] * (1 + roughness * (2 * Scramble(i, seed) - 1));
    return ring;
}

/// A faceted ball, for foliage and stones.
void Lump(MeshBuilder& mesh, const Vec3& centre, const Vec2& radii, int sides, int seed) {
    std::vector<Points> rings;
    // Each level holds a share of the horizontal radius and a height in units of the vertical one.
    // The first and last have no width, so the ball closes to a point at both ends, 0.85 below the
    // centre and 1 above it.
    for (const Vec2& level : Outline{{0, -0.85f}, {0.85f, -0.5f}, {1, 0.1f}, {0.68f, 0.7f}, {0, 1}}) {
        // Every ring takes the next seed, five in all, which gives each its own irregularity; Bush
        // steps its seed by 5 so that its variants share none.
        rings.push_back(RoughRing(centre + kUp * level.y * radii.y, level.x * radii.x, sides, 0.16f, ++seed));
    }
    mesh.Smoothing(0).Loft(rings);
}

void Trunk(MeshBuilder& mesh, float radius, float height, int sides) {
    // The trunk starts 1 below the origin, so its end is buried, and narrows to 60% at the top. It
    // leaves the builder set to bark, so callers draw their foliage first.
    mesh.Smoothing(90).Paint(kBark).Lathe({}, kUp, {{radius, -1}, {radius * 0.6f, height}}, sides);
}

Model ConiferOf(int variant, bool snowy) {
    constexpr std::array kGreens{0x2F6B45u, 0x3B7A48u, 0x2A5F47u, 0x4A8546u};
    variant %= 4;
    const Color green = Color::Hex(Variant(kGreens, variant)).Shaded(snowy ? 0.85f : 1);
    const Color tip = snowy ? kSnow : green.Shaded(1.3f);
    const float height = 10 + static_cast<float>(variant);
    return {.name = fmt::format("Conifer {} {}", variant, snowy),
            .size = {4, height, 4},
            .solid = Model::Solid::Post,
            .shape =
                [=](MeshBuilder& mesh) {
                    mesh.Smoothing(0).Gradient(Lerp(green, tip, 0.15f), 0, Lerp(green, tip, 0.9f), height);
                    mesh.Lathe({}, kUp, {{2.3f, 1.7f}, {0, height - 0.2f}}, 5);
                    Trunk(mesh, 0.3f, 3, 3);
                },
            .detail =
                [=](MeshBuilder& mesh) {
                    for (const float tier : {0.0f, 1.0f, 2.0f}) {
                        const float foot = 1.6f + tier * height * 0.25f;
                        // With a height of 10 the feet lie at 1.6, 4.1 and 6.6 and the tops at
                        // 6.6, 9.1 and 10.3, so each tier reaches past the foot of the next.
                        // Without the cap the last would end at 11.6.
                        const float top = std::min(foot + height * 0.5f, height + 0.3f);
                        mesh.Smoothing(0).Gradient(green, foot, tip, Lerp(foot, top, 0.6f));
                        mesh.Lathe({}, kUp, {{0, foot + 0.1f}, {3.2f - 0.72f * tier, foot}, {0, top}}, 7);
                    }
                },
            .uneven = 4};
}

}  // namespace

Model Broadleaf(int variant) {
    constexpr std::array kLeaves{0x5C9A3Eu, 0x6FA843u, 0x4C8C42u, 0x86B046u, 0x579447u, 0xD0973Au};
    variant %= 6;
    const Color leaf = Color::Hex(Variant(kLeaves, variant));
    const auto coat = [=](MeshBuilder& mesh) { mesh.Gradient(leaf.Shaded(0.75f), 3, leaf.Shaded(1.2f), 8.5f); };
    return {.name = fmt::format("Broadleaf {}", variant),
            .size = {4, 8, 4},
            .solid = Model::Solid::Post,
            .shape =
                [=](MeshBuilder& mesh) {
                    coat(mesh);
                    Lump(mesh, {0, 6.2f, 0}, {2.5f, 2.6f}, 5, variant * 7);
                    Trunk(mesh, 0.3f, 4.5f, 4);
                },
            .detail =
                [=](MeshBuilder& mesh) {
                    coat(mesh);
                    Lump(mesh, {1.4f, 5, 0.6f}, {1.7f, 1.5f}, 6, variant + 20);
                    Lump(mesh, {-1.2f, 5.3f, -0.9f}, {1.8f, 1.6f}, 6, variant + 40);
                },
            .uneven = 3};
}

Model Conifer(int variant) {
    return ConiferOf(variant, false);
}

Model SnowyConifer(int variant) {
    return ConiferOf(variant, true);
}

Model Palm(int variant) {
    variant %= 3;
    const Vec3 crown{1.1f, 7.5f + static_cast<float>(variant), 0};
    const auto frond = [](MeshBuilder& mesh) {
        const Vec3 middle{0, 1, 1.9f};
        const Vec3 edge{0.7f, 0.55f, 1.9f};
        for (const Vec3& end : {Vec3{}, Vec3{0, -0.7f, 4}}) {
            // Each triangle is drawn once for each side, so that a frond can be seen from below
            // too.
            mesh.Polygon({end, middle, edge}, kUp).Polygon({end, middle, edge}, -kUp);
        }
    };
    return {.name = fmt::format("Palm {}", variant),
            .size = {4, 9, 4},
            .solid = Model::Solid::Post,
            .shape =
                [=](MeshBuilder& mesh) {
                    mesh.Smoothing(90).Paint(Color::Hex(0x9A7650)).Tube({{0, -1, 0}, {0.2f, 4, 0}, crown}, 0.24f, 4);
                    mesh.Paint(Color::Hex(0x55953F)).At(crown, [&] {
                        mesh.Around(kUp, 7, [&] { mesh.Mirrored([&] { frond(mesh); }); });
                    });
                },
            .uneven = 3};
}

Model Cactus(int variant) {
    variant %= 3;
    const float height = 4 + 0.7f * static_cast<float>(variant);
    const auto limb = [](MeshBuilder& mesh, const Vec3& foot, float radius, float length) {
        mesh.Lathe(foot, kUp, {{radius, 0}, {radius, length - radius}, {0, length}}, 5);
    };
    return {.name = fmt::format("Cactus {}", variant),
            .size = {2, height, 2},
            .solid = Model::Solid::Post,
            .shape =
                [=](MeshBuilder& mesh) {
                    mesh.Smoothing(80).Paint(Color::Hex(0x5E8F4E));
                    // The stem starts 1 down and is 1 longer to match, so its tip still ends at
                    // `height`.
                    limb(mesh, -kUp, 0.38f, height + 1);
                },
            .detail =
                [=](MeshBuilder& mesh) {
                    mesh.Smoothing(80).Paint(Color::Hex(0x5E8F4E));
                    for (const Vec3& elbow : {Vec3{1, height * 0.4f, 0}, Vec3{-0.95f, height * 0.55f, 0}}) {
                        mesh.Cylinder({0, elbow.y - 0.3f, 0}, elbow + Vec3(elbow.x * 0.15f, 0.1f, 0), 0.22f, 5);
                        limb(mesh, elbow, 0.25f, 1.6f);
                    }
                }};
}

Model Bush(int variant, const Color& color) {
    variant %= 3;
    return {.name = fmt::format("Bush {} {}", variant, color.r),
            .size = {2, 1, 2},
            .solid = Model::Solid::None,
            .detail = [=](MeshBuilder& mesh) {
                mesh.Gradient(color.Shaded(0.75f), 0, color.Shaded(1.15f), 1.2f);
                Lump(mesh, {0, 0.35f, 0}, {1.1f, 0.7f + 0.15f * static_cast<float>(variant)}, 6, variant * 5);
            }};
}

Model Rock(int variant, const Color& color) {
    variant %= 4;
    const float radius = 1.2f + 0.6f * static_cast<float>(variant);
    return {.name = fmt::format("Rock {} {}", variant, color.r),
            .size = {radius * 1.5f, radius, radius * 1.5f},
            .shape =
                [=](MeshBuilder& mesh) {
                    mesh.Gradient(color.Shaded(0.8f), 0, color.Shaded(1.1f), radius);
                    // The lump reaches from about 0.52 of the radius below the origin to 1.05
                    // above it, which leaves a buried part to cover a slope.
                    Lump(mesh, {0, radius * 0.2f, 0}, {radius, radius * 0.85f}, 5, variant * 11);
                },
            .uneven = radius * 0.7f};
}

Model Butte(int variant) {
    variant %= 4;
    const float radius = 17 + 5 * static_cast<float>(variant);
    const float height = 52 - 6 * static_cast<float>(variant);
    return {.name = fmt::format("Butte {}", variant),
            .size = {radius * 2.2f, height, radius * 2.2f},
            .shape =
                [=](MeshBuilder& mesh) {
                    constexpr std::array kStrata{0xCF9560u, 0xB9623Cu, 0xD58B57u, 0xB25B3Au, 0xC9784Au};
                    // There must be one more level than there are strata, since band i runs from
                    // level i to level i + 1. The first lies below the origin and is nearly twice
                    // the radius, so the foot spreads out into the ground.
                    const Outline levels{{1.9f, -0.2f},  {1.02f, 0.3f}, {0.95f, 0.55f},
                                         {0.86f, 0.62f}, {0.83f, 0.9f}, {0.7f, 1}};
                    const auto ring = [&](const Vec2& level) {
                        // All rings share the seed, so corners stay in line up the tower, and the
                        // ring where two bands meet comes out the same for both.
                        return RoughRing(kUp * level.y * height, level.x * radius, 11, 0.17f, variant);
                    };
                    for (std::size_t i = 0; i < kStrata.size(); ++i) {
                        mesh.Smoothing(0).Paint(Color::Hex(kStrata[i])).Loft({ring(levels[i]), ring(levels[i + 1])});
                    }
                },
            .uneven = 14};
}

}  // namespace Vrell::Content::Scenery
