/*
 * Builds a roof spoiler as a Prop: the blades first, then their supports and, if asked for, end
 * plates. BladeAt is the shared curve: it gives the blade's place at a share of the half span, and
 * AddBlade, AddSupports and the end plates all take their positions from it, so a change of curve
 * moves them together. The supports aim at the lowest deck, since BladeAt knows nothing of decks.
 */
#include "content/trucks/parts/Spoilers.h"

#include "content/props/Materials.h"
#include "content/trucks/parts/VehicleColors.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

using Blade = SpoilerDesign::Blade;
using Finish = SpoilerDesign::Finish;
using Mount = SpoilerDesign::Mount;

constexpr float kWideSpan = 1.08f;   ///< Half the span of a wing that may overhang the roof.
constexpr float kNarrowSpan = 0.8f;  ///< And of one whose ends stand on it.
constexpr float kDeckGap = 0.13f;
constexpr float kFoot =
    -0.18f;  ///< Supports reach this far into the roof, so that they also meet one that slopes away.

/// Where the blade is, as (z, y), at a share of its half span.
Vec2 BladeAt(const SpoilerDesign& design, float share) {
    // Both halves use the same curve. A gull wing of height 0.25 is at 0.22 in the middle and 0.42
    // at the tips.
    const float out = std::abs(share);
    switch (design.blade) {
        case Blade::Straight: break;
        case Blade::Swept: return {0.12f - 0.34f * out, design.height};
        case Blade::Arched: return {0, design.height + 0.06f - 0.16f * out * out};
        case Blade::Gull: return {-0.06f * out, design.height - 0.03f + 0.2f * out * out * out};
    }
    return {0, design.height};
}

void AddBlade(MeshBuilder& mesh, const SpoilerDesign& design, float span, int deck) {
    // The order of the points matters: a ramp overwrites numbers 0, 1 and 5 below.
    const Outline aerofoil{{0.22f, -0.03f}, {0.16f, 0.015f}, {-0.04f, 0.03f},
                           {-0.24f, 0.09f}, {-0.22f, 0.05f}, {0.04f, -0.045f}};
    std::vector<Points> sections;
    for (int i = -4; i <= 4; ++i) {
        const float share = i / 4.0f;
        // Each further deck sits 0.08 back and 0.13 up, and its section is drawn at 70 per cent of
        // the size.
        const Vec2 place = BladeAt(design, share) + Vec2(-0.08f, kDeckGap) * static_cast<float>(deck);
        Outline section;
        for (const Vec2& point : aerofoil) section.push_back(place + point * (deck > 0 ? 0.7f : 1.0f));
        // A ramp is a blade that is filled in down to the roof.
        if (design.mount == Mount::Ramp && deck == 0) {
            // Point 1 is worked out from the moved point 0, so it must follow it. With the blade
            // at z 0 the nose goes to 0.42, and the two added points close the shape at kFoot,
            // below the roof. The sections of a ramp all get eight points this way.
            section[0] = {place.x + 0.42f, -0.01f};
            section[1] = Lerp(section[0], section[2], 0.6f) - Vec2(0, 0.02f);
            section[5] = {place.x - 0.08f, -0.01f};
            section.insert(section.end(), {{section[5].x, kFoot}, {section[0].x, kFoot}});
        }
        sections.push_back(Section(section, Axis::X, share * span));
    }
    mesh.Loft(sections);
}

void AddSupports(MeshBuilder& mesh, const SpoilerDesign& design, float span) {
    const auto strut = [&](float x, float chord, float thickness) {
        // `x / span` turns metres back into a share, so the strut's top follows the blade's curve.
        const Vec2 top = BladeAt(design, x / span);
        mesh.Extrude(
            {{0.14f + chord, kFoot}, top + Vec2(chord, 0), top - Vec2(chord, -0.02f), {0.14f - chord * 1.5f, kFoot}},
            Axis::X, x - thickness / 2, x + thickness / 2);
    };
    const Vec2 top = BladeAt(design, 0.5f);
    switch (design.mount) {
        case Mount::Ramp: break;
        case Mount::Pylon: strut(0, 0.14f, 0.22f); break;
        case Mount::Posts: mesh.Mirrored([&] { strut(span / 2, 0.07f, 0.05f); }); break;
        case Mount::Ends: mesh.Mirrored([&] { strut(span, 0.19f, 0.08f); }); break;
        case Mount::SwanNecks:
            // The neck starts 0.5 ahead, rises 0.13 above the blade's place and comes down on it
            // from above.
            mesh.Mirrored([&] {
                mesh.Tube(Section({{0.5f, kFoot},
                                   top + Vec2(0.34f, 0.04f),
                                   top + Vec2(0.2f, 0.13f),
                                   top + Vec2(0.05f, 0.11f),
                                   top},
                                  Axis::X, span / 2),
                          0.03f, 5);
            });
            break;
    }
}

}  // namespace

Prop BuildSpoiler(const SpoilerDesign& design, const std::shared_ptr<Material>& paint) {
    const float span = design.mount == Mount::Ramp || design.mount == Mount::Ends ? kNarrowSpan : kWideSpan;
    MeshBuilder mesh;
    switch (design.finish) {
        case Finish::Paint: mesh.Use(paint); break;
        case Finish::Carbon: mesh.Use(Materials::Gloss(), VehicleColors::kPlastic); break;
        case Finish::Bright: mesh.Use(Materials::Metal(), VehicleColors::kChrome); break;
    }
    for (int deck = 0; deck < design.decks; ++deck) AddBlade(mesh, design, span, deck);

    // The rest stands out against the blades.
    mesh.Use(paint, design.finish == Finish::Paint ? kWhite.Shaded(0.3f) : kWhite);
    AddSupports(mesh, design, span);
    if (design.endPlates) {
        const Vec2 tip = BladeAt(design, 1);
        // The plate grows with the stack: nothing extra for one deck, 0.13 for two.
        const float rise = kDeckGap * (design.decks - 1);
        const Outline plate{tip + Vec2(0.28f, -0.1f), tip + Vec2(0.16f, 0.08f + rise), tip + Vec2(-0.38f, 0.19f + rise),
                            tip + Vec2(-0.26f, -0.1f)};
        // Starting 0.01 inside the blade's end leaves no gap between them.
        mesh.Mirrored([&] { mesh.Extrude(plate, Axis::X, span - 0.01f, span + 0.03f); });
    }
    return mesh.ToProp();
}

}  // namespace Vrell::Content
