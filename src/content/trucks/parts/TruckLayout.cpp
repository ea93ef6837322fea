/*
 * Works out where the parts of a truck are from its design. The family picks a row of kShapes by
 * its enum value, so the rows have to keep the order of the enum. The constructor then derives
 * positions along z, with the front axle half a wheelbase ahead of 0. Each step uses earlier ones:
 * the cab hull needs the cab's ends, and the deflector needs the finished cab.
 */
#include "content/trucks/parts/TruckLayout.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

using Family = TruckDesign::Family;

// clang-format off
constexpr FamilyShape kShapes[] = {
    // wheel overhang bonnet length half   floor  belt   window radius rake   corner bow
    {0.52f,  1.28f,   0,     1.95f, 1.21f, 1.2f,  2.05f, 2.78f, 0.15f, 0.16f, 0.17f, 0.07f},  // FlatCabOver
    {0.52f,  1.38f,   0,     2.05f, 1.24f, 1.26f, 2.25f, 3.02f, 0.2f,  0.26f, 0.28f, 0.12f},  // AeroCabOver
    {0.52f,  0.78f,   1.75f, 1.42f, 1.1f,  1.08f, 2.1f,  2.68f, 0.13f, 0.16f, 0.12f, 0.1f},   // SquareBonnet
    {0.52f,  1.05f,   1.55f, 1.9f,  1.2f,  1.08f, 2.08f, 2.76f, 0.2f,  0.5f,  0.26f, 0.2f},   // AeroBonnet
    {0.52f,  0.8f,    1.6f,  1.6f,  1.06f, 0.98f, 1.98f, 2.52f, 0.3f,  0.2f,  0.28f, 0.14f},  // Vintage
    {0.58f,  0.98f,   1.35f, 1.75f, 1.18f, 1.36f, 2.3f,  2.92f, 0.1f,  0.2f,  0.1f,  0.08f},  // OffRoad
};
// clang-format on

constexpr float kHeadRail = 0.12f;  ///< Between the windows and the curve of the roof.
constexpr float kHighRoof = 3.85f;

Hull CabHull(const TruckLayout& at, const TruckDesign& design) {
    Hull hull{.corner = at.corner, .bow = at.bow};
    const auto level = [&](float y, float setBack, float tuck) {
        hull.levels.push_back({y, at.cabFront - setBack, at.cabBack, at.halfWidth - tuck});
    };
    // Levels go from the bottom up, each with its set-back from cabFront and its tuck from the
    // side.
    level(at.floor, 0, 0.015f);
    level(at.belt - 0.3f, 0, 0);
    level(at.belt, 0.02f, 0.005f);
    level(at.windowTop + kHeadRail, at.rake + 0.04f, 0.07f);
    if (design.roof == TruckDesign::Roof::High) {
        // Behind a bonnet the roof sweeps up over the whole length of the doors.
        const float sweep = at.IsCabOver() ? 0.3f : 1.05f;
        const float eaves = kHighRoof - at.roofRadius;
        // For the flat cab the levels below and above are at 2.9 and 3.7, which puts this one at
        // 3.34.
        level(Lerp(at.windowTop + kHeadRail, eaves, 0.55f), at.rake + sweep * 0.48f, 0.09f);
        level(eaves, at.rake + sweep, 0.12f);
    }
    hull.RoundOff(at.roofRadius);
    return hull;
}

Hull DeflectorHull(const TruckLayout& at) {
    // Read after the cab has been rounded off, so the deflector follows the actual top of the
    // roof.
    const Hull::Level roof = at.cab.levels.back();
    const float run = (roof.front - roof.back) * 0.48f;
    Hull hull{.corner = 0.25f, .bow = 0.1f};
    // Begins 0.03 inside the roof so that no gap shows under it.
    hull.levels = {{roof.y - 0.03f, roof.front - 0.1f, roof.back, roof.halfWidth},
                   {roof.y + 0.28f, roof.front - 0.1f - run * 0.4f, roof.back - 0.06f, roof.halfWidth + 0.01f},
                   {roof.y + 0.52f, roof.front - 0.1f - run, roof.back - 0.12f, roof.halfWidth}};
    hull.RoundOff(0.09f);
    return hull;
}

}  // namespace

TruckLayout::TruckLayout(const TruckDesign& design)
    : FamilyShape(kShapes[static_cast<int>(design.family)]),
      frontAxle(design.wheelbase / 2),
      nose(frontAxle + overhang),
      cabFront(nose - bonnet),
      cabBack(cabFront - cabLength - design.sleeper),
      doorBack(cabFront - cabLength + (IsCabOver() ? 0.45f : 0.18f)),
      lowRoof(windowTop + kHeadRail + roofRadius) {
    // Two rear axles lie this far either side of -frontAxle. A 0.52 wheel gives 0.65, so they are
    // 1.3 apart with 0.26 between the tyres.
    const float spread = wheelRadius + 0.13f;
    rearAxles = design.rearAxles > 1 ? std::vector{spread - frontAxle, -spread - frontAxle} : std::vector{-frontAxle};
    tail = rearAxles.back() - wheelRadius - 0.3f;
    // Midway between two rear axles, or 0.2 ahead of a single one.
    fifthWheel = -frontAxle + (design.rearAxles > 1 ? 0 : 0.2f);
    cab = CabHull(*this, design);
    if (design.roof == TruckDesign::Roof::Deflector) deflector = DeflectorHull(*this);
}

Vec2 TruckLayout::Midriff() const {
    return {frontAxle - wheelRadius - (IsCabOver() ? 0.42f : 0.5f), rearAxles.front() + wheelRadius + 0.18f};
}

}  // namespace Vrell::Content
