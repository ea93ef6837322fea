/*
 * Models the front of a truck: bonnet or cab face, grille, bumper, wings and lamps. AddFront picks
 * one builder by family, and each builder passes its own measurements to shared helpers that draw
 * into the mesh of the TruckBodywork. The selected material is shared state: a helper may draw its
 * first part in whatever the caller chose last and leave another selected behind it, so builders
 * select again between calls. Positions come from the layout in truck.at, with z growing forwards
 * and y measured from the ground. The bull bar has to follow the family's builder, because it
 * takes its height from the number plate position that AddBumper stores.
 */
#include "content/trucks/parts/TruckBodywork.h"

using namespace Engine;
using namespace Vrell::Content::VehicleColors;

namespace Vrell::Content {
namespace {

using Family = TruckDesign::Family;
using Grille = TruckDesign::Grille;
using Headlamps = TruckDesign::Headlamps;
using Livery = TruckDesign::Livery;

constexpr float kSide = kVehicleWidth / 2;
constexpr float kArchGap = 0.1f;  ///< Between a front tyre and its arch.

/// An upright opening, the same left and right.
struct Opening {
    float low;
    float high;
    float lowHalfWidth;
    float highHalfWidth;
    float rounding = 0.08f;

    // Follows the slanted sides: an opening from 0.82 to 1.62 with half widths 0.3 and 0.37 gives
    // 0.335 at y 1.22.
    float HalfWidthAt(float y) const { return Lerp(lowHalfWidth, highHalfWidth, InverseLerp(low, high, y)); }
    Outline Shape(float margin) const {
        const Outline sharp{{-lowHalfWidth, low}, {lowHalfWidth, low}, {highHalfWidth, high}, {-highHalfWidth, high}};
        // The negative inset grows the outline, and the rounding grows with it so that a surround
        // keeps an even width round the corners. Rounding 0.12 with margin 0.06 becomes 0.18.
        return Rounded(Inset(sharp, -margin), rounding + margin);
    }
};

void AddGrilleBars(TruckBodywork& truck, const Opening& opening, float z) {
    MeshBuilder& mesh = truck.Metal(truck.design.trim.chrome ? kChrome : kAluminium);
    const float height = opening.high - opening.low;
    // With a dip of 0 each slat is one straight box; otherwise it is a V whose middle hangs lower
    // than its ends by the dip.
    const auto slats = [&](float pitch, float thickness, float dip) {
        // Rounding down spaces the slats no tighter than the pitch, unless the minimum of two
        // applies: a height of 1.02 at pitch 0.14 gives 7 slats, about 0.146 apart.
        const int count = std::max(2, static_cast<int>(height / pitch));
        for (int i = 0; i < count; ++i) {
            // This is the height of a slat's outer end. Taking the dip off the usable height keeps
            // the middle of the lowest V inside the opening: with height 1.02, dip 0.1 and 5
            // slats, the first end is 0.192 above the bottom and its middle 0.092.
            const float y = opening.low + dip + (height - dip) * (i + 0.5f) / count;
            const float x = opening.HalfWidthAt(y) - 0.03f;
            if (dip > 0) {
                mesh.Mirrored([&] { mesh.Beam({0, y - dip, z}, {x, y, z}, {0.04f, thickness}); });
            } else {
                mesh.Box({0, y, z}, {2 * x, thickness, 0.04f});
            }
        }
    };
    const auto bars = [&](int count, float thickness) {
        for (int i = 0; i < count; ++i) {
            // Runs from -1 to 1 without reaching either, so no bar lies on the edge: three bars
            // get -0.5, 0 and 0.5. Scaling by both half widths makes the bars lean with the sides.
            const float share = 2 * (i + 1.0f) / (count + 1) - 1;
            // The small step back keeps bars and slats out of one plane where Mesh draws both.
            mesh.Beam({share * opening.lowHalfWidth, opening.low + 0.01f, z - 0.005f},
                      {share * opening.highHalfWidth, opening.high - 0.01f, z - 0.005f}, {thickness, thickness});
        }
    };
    switch (truck.design.grille) {
        case Grille::Slats: slats(0.14f, 0.05f, 0); break;
        // Dividing half the width by 0.055 puts the bars about 0.11 apart: a half width of 0.53
        // gives 9 bars, 0.106 apart.
        case Grille::Bars: bars(static_cast<int>(opening.highHalfWidth / 0.055f), 0.036f); break;
        case Grille::Chevron: slats(0.2f, 0.06f, 0.1f); break;
        case Grille::Mesh:
            slats(0.12f, 0.022f, 0);
            bars(static_cast<int>(opening.highHalfWidth / 0.07f), 0.022f);
            break;
    }
}

/// Its surround takes the material that is in use.
void AddGrille(TruckBodywork& truck, const Opening& opening, float z, float surround) {
    // Has to come before the Matte call below, which replaces the caller's material. This is a
    // solid plate larger than the opening, and what the dark panel leaves uncovered is the visible
    // rim.
    truck.mesh.Extrude(opening.Shape(surround), Axis::Z, z - 0.2f, z + 0.03f, 0.02f);
    // Lies 0.006 ahead of the plate's face so that the two don't fight for the same depth, and
    // just behind the bars at z + 0.04.
    truck.Matte(kShadow).Polygon(Section(opening.Shape(0), Axis::Z, z + 0.036f), kForward);
    AddGrilleBars(truck, opening, z + 0.04f);
}

// Selects metal for itself and leaves it selected. The shape starts 0.05 behind z, so its back is
// sunk into the surface it sits on.
void AddBadge(TruckBodywork& truck, float y, float z) {
    truck.Metal().Extrude({{0, y - 0.07f}, {0.2f, y + 0.04f}, {0, y + 0.015f}, {-0.2f, y + 0.04f}}, Axis::Z, z - 0.05f,
                          z + 0.025f);
}

/// A housing with the headlamp and the indicator. The housing takes the material that is in use.
void AddHeadlamps(TruckBodywork& truck, const Vec3& centre, float yaw) {
    MeshBuilder& mesh = truck.mesh;
    const Quat turn = Euler(0, yaw, 0);
    const auto housing = [&](const Outline& shape) {
        mesh.Mirrored([&] { mesh.At(centre, turn, [&] { mesh.Extrude(shape, Axis::Z, -0.22f, 0, 0.015f); }); });
    };
    const auto lens = [&](Lamp lamp, const Outline& shape, float x, float y) {
        // The offsets are in the housing's own frame and turn with it, which keeps the lens 0.014
        // ahead of a slanted face. At a yaw of 16, a lens at x 0.13 ends up about 0.036 further
        // back than one in the middle.
        truck.LampPair(lamp, shape, centre + turn * Vec3(x, y, 0.014f), yaw, 0.02f);
    };
    switch (truck.design.headlamps) {
        case Headlamps::Round:
            housing(RoundedRectangle({0.44f, 0.3f}, 0.12f));
            lens(Lamp::Head, Circle(0.115f, 12), -0.065f, 0);
            lens(Lamp::Indicator, Circle(0.052f, 8), 0.13f, 0);
            break;
        case Headlamps::TwinRound:
            housing(RoundedRectangle({0.46f, 0.32f}, 0.09f));
            // Radius 0.092 at 0.105 either side of the middle leaves 0.026 between the lamps;
            // lowering them makes room for the indicator strip above.
            for (const float x : {-0.105f, 0.105f}) lens(Lamp::Head, Circle(0.092f, 10), x, -0.035f);
            lens(Lamp::Indicator, RoundedRectangle({0.32f, 0.05f}, 0.02f, 1), 0, 0.1f);
            break;
        case Headlamps::Square:
            housing(RoundedRectangle({0.5f, 0.25f}, 0.04f, 2));
            lens(Lamp::Head, RoundedRectangle({0.3f, 0.17f}, 0.025f, 1), -0.06f, 0);
            lens(Lamp::Indicator, RoundedRectangle({0.1f, 0.17f}, 0.025f, 1), 0.16f, 0);
            break;
        case Headlamps::Blade:
            housing(Rounded({{-0.27f, -0.13f}, {0.22f, -0.11f}, {0.27f, 0.2f}, {-0.22f, 0.07f}}, 0.05f, 2));
            // Both outlines are already drawn in the housing's coordinates, hence the zero
            // offsets.
            lens(Lamp::Head, {{-0.21f, -0.085f}, {0.18f, -0.07f}, {0.2f, 0.07f}, {-0.19f, -0.01f}}, 0, 0);
            lens(Lamp::Indicator, {{-0.18f, 0.01f}, {0.205f, 0.095f}, {0.215f, 0.15f}, {-0.175f, 0.04f}}, 0, 0);
            break;
    }
    // Left first, then right, a little ahead of the housing. A front that doesn't call this helper
    // has to fill them in itself, as AddVintageFront does.
    truck.model.headlamps = {Vec3(-centre.x, centre.y, centre.z + 0.05f), centre + kForward * 0.05f};
}

/// A rounded bar across the front, in the material that is in use.
Hull AddBumper(TruckBodywork& truck, float low, float high, float depth, float corner, float bow) {
    const float front = truck.at.nose + (truck.at.IsCabOver() ? 0.04f : 0.16f);
    const float back = front - depth;
    // The lowest and highest levels are set back and drawn in, which bevels the edges. The levels
    // rise in order only while high - low is more than 0.1.
    Hull hull{{{low, front - 0.05f, back, kSide - 0.03f},
               {low + 0.06f, front, back, kSide},
               {high - 0.04f, front, back, kSide},
               {high, front - 0.04f, back, kSide - 0.02f}},
              corner,
              bow};
    hull.Skin(truck.mesh);
    // The plate sits 0.17 above the lower edge, or at mid height on a shallow bumper: 0.32 to 0.72
    // gives 0.49, while 0.46 to 0.72 gives 0.59.
    truck.frontPlate = {0, std::min(low + 0.17f, (low + high) / 2), front + 0.03f};
    return hull;
}

void AddFogLamps(TruckBodywork& truck, const Hull& bumper, float y) {
    constexpr float kX = 0.86f;
    truck.Matte(kShadow).Mirrored([&] {
        // The recess reaches 0.075 above and below y, so y has to be at least that far inside the
        // bumper's edges.
        bumper.PatchFront(truck.mesh, Rounded(Rectangle({0.6f, y - 0.075f}, {1.02f, y + 0.075f}), 0.04f, 1), 0.008f);
    });
    // The depth is read from the hull at the lamp's own place, so the lamp follows the bumper's
    // bow and corner.
    truck.LampPair(Lamp::Head, Circle(0.052f, 8), {kX, y, bumper.FrontAt(kX, y) + 0.025f}, 6);
}

/// The side view of a panel over the front wheel: `top` runs from front to back, and the arch closes it below.
Outline WithArch(const TruckLayout& at, Outline top) {
    // Side views hold z first and height second. The hub is one wheel radius up because the tyre
    // stands on the ground at 0.
    const Vec2 hub{at.frontAxle, at.wheelRadius};
    // Runs from behind the wheel over the top to the front, opposite to `top`, so the joined
    // outline goes round once. A `top` listed from back to front would make it cross itself.
    const Outline arch = Arc(hub, at.wheelRadius + kArchGap, 180, 0, 10);
    top.insert(top.end(), arch.begin(), arch.end());
    return top;
}

/// A rounded wing on each side. `line` is its side view, which it draws in towards the arch as it reaches the flank.
void AddWings(TruckBodywork& truck, const Outline& line, float innerX) {
    const TruckLayout& at = truck.at;
    const Vec2 hub{at.frontAxle, at.wheelRadius};
    std::vector<Points> sections;
    // Each pair is a place across the truck and how far the line is drawn in there. They run
    // outwards, so innerX has to stay below 0.98.
    for (const auto& [x, shrink] : {std::pair{innerX, 0.0f}, {0.98f, 0.1f}, {1.16f, 0.32f}, {kSide + 0.01f, 0.75f}}) {
        Outline drawnIn;
        for (const Vec2& point : line) {
            // Moves the point towards the arch circle along its own ray from the hub. With a wheel
            // radius of 0.52 the circle is 0.62, so a point 0.8 out shrunk by 0.75 ends at 0.665.
            // A point on the hub itself has no direction and can't be normalised.
            drawnIn.push_back(Lerp(point, hub + glm::normalize(point - hub) * (at.wheelRadius + kArchGap), shrink));
        }
        // The arch is added after the shrinking, so it is the same in every section, and the
        // sections keep equal point counts for the loft.
        sections.push_back(Section(WithArch(at, drawnIn), Axis::X, x));
    }
    truck.mesh.Mirrored([&] { truck.mesh.Loft(sections); });
}

// One cross-section of a bonnet. A course lists them from the nose back to the cab.
struct BonnetSection {
    float z;
    float halfWidth;
    float top;
};

// The course needs at least two sections, since the louvres are placed between the last two.
// Callers end it behind cabFront, so the bonnet runs into the cab without a gap.
void AddBonnet(TruckBodywork& truck, const std::vector<BonnetSection>& course, float rounding) {
    MeshBuilder& mesh = truck.mesh;
    std::vector<Points> sections;
    std::vector<Points> stripe;
    for (const auto& [z, half, top] : course) {
        // The crown is flat for 0.2 either side of the middle and then falls by 0.04 to the
        // flanks, so half has to be more than 0.2.
        const Outline shape{{half, 0.7f}, {half, top - 0.04f},  {0.2f, top},
                            {-0.2f, top}, {-half, top - 0.04f}, {-half, 0.7f}};
        sections.push_back(Section(Rounded(shape, rounding, 3), Axis::Z, z));
        // Stays within the flat part of the crown and floats 0.006 above it, or the paint would
        // cover it in places.
        stripe.push_back({{0.17f, top + 0.006f, z}, {-0.17f, top + 0.006f, z}});
    }
    truck.Painted().Loft(sections);
    if (truck.design.livery != Livery::None) truck.Accent().Sheet(stripe);

    // Louvres on the flanks, a little ahead of the cab.
    const BonnetSection& rear = course.back();
    const BonnetSection& ahead = course[course.size() - 2];
    const auto onFlank = [&](float z) {
        // On the square bonnet the last two sections are 1.65 ahead of cabFront and 0.2 behind it,
        // with half widths 0.6 and 0.76. A louvre 0.3 ahead of cabFront therefore sits at x 0.717,
        // at height 1.98 - 0.14 - 0.1 = 1.74.
        return Vec3(Lerp(ahead.halfWidth, rear.halfWidth, InverseLerp(ahead.z, rear.z, z)), ahead.top - rounding - 0.1f,
                    z);
    };
    truck.Trim().Mirrored([&] {
        // The row ends 0.75 ahead of the cab, so a course's last section but one has to lie
        // further forward than that for the louvres to stay on the surface.
        mesh.Row(onFlank(truck.at.cabFront + 0.3f), onFlank(truck.at.cabFront + 0.75f), 5, [&] {
            mesh.Box({}, {0.03f, 0.18f, 0.045f});
        });
    });
}

void AddCabOverFront(TruckBodywork& truck) {
    const TruckLayout& at = truck.at;
    MeshBuilder& mesh = truck.mesh;
    const bool aero = truck.design.family == Family::AeroCabOver;
    const float archFront = at.frontAxle + at.wheelRadius + kArchGap;
    // AddBumper puts its front 0.04 ahead of the nose here, so this depth brings its back exactly
    // to the arch. With an overhang of 1.28 and a wheel radius of 0.52 it is 0.7.
    const float depth = at.nose + 0.04f - archFront;

    if (aero)
        truck.Painted();
    else
        truck.Trim();
    const Hull bumper = AddBumper(truck, 0.32f, 0.72f, depth, at.corner, at.bow);
    AddFogLamps(truck, bumper, 0.52f);
    // Starts 0.02 below the bumper's upper edge so that no gap opens between them, and shares the
    // cab's corner and bow to line up with it.
    const Hull apron{{{0.7f, at.nose, archFront, at.halfWidth}, {at.floor - 0.02f, at.nose, archFront, at.halfWidth}},
                     at.corner,
                     at.bow};
    apron.Skin(truck.Painted(0.9f));
    truck.Matte(kShadow).Block({-at.halfWidth + 0.05f, 1, at.cabBack + 0.1f},
                               {at.halfWidth - 0.05f, at.floor + 0.02f, at.cab.SideStartAt(1)});

    if (aero) {
        truck.Gloss(kShadow);
        AddGrille(truck, {0.8f, at.belt - 0.42f, 0.48f, 0.8f, 0.12f}, at.nose, 0.06f);
        // Patched onto the cab's own hull, so it follows the curve of the front.
        at.cab.PatchFront(truck.Gloss(kShadow),
                          Rounded(Rectangle({-1.05f, at.belt - 0.16f}, {1.05f, at.belt + 0.04f}), 0.1f, 2), 0.011f);
    } else {
        truck.Trim();
        AddGrille(truck, {0.84f, at.belt - 0.44f, 0.56f, 0.62f}, at.nose, 0.05f);
    }
    // On the aero cab the badge has to fit between the grille surround, which ends at belt - 0.36,
    // and the dark band that starts at belt - 0.16. It spans belt - 0.33 to belt - 0.22.
    AddBadge(truck, at.belt - (aero ? 0.26f : 0.2f), at.nose);
    truck.Gloss(kShadow);
    // The depth is read from the curved apron, so the lamps stay on it when a family's corner or
    // bow changes.
    AddHeadlamps(truck, {0.92f, 0.95f, apron.FrontAt(0.92f, 1) + 0.035f}, aero ? 16 : 7);

    const float panelBack = at.Midriff().x + 0.04f;
    // Listed from front to back as WithArch requires, and both ends are at hub height, where the
    // arch begins and ends. On a 0.52 wheel the panel runs from 0.68 ahead of the axle to 0.9
    // behind it.
    const Outline panel = WithArch(at, {{archFront + 0.06f, at.wheelRadius},
                                        {archFront + 0.06f, at.floor - 0.02f},
                                        {panelBack, at.floor - 0.02f},
                                        {panelBack, at.wheelRadius}});
    mesh.Mirrored([&] {
        truck.Painted(0.9f).Extrude(panel, Axis::X, 0.7f, at.halfWidth - 0.005f);
        truck.Matte(kPlastic);
        // Tucked 0.02 inside the arch and carried 8 degrees past both of its ends, so its edges
        // don't coincide with the panel's.
        truck.Mudguard({1.1f, at.wheelRadius, at.frontAxle}, at.wheelRadius + kArchGap - 0.02f, 0.34f, -8, 188, 0.08f);
        // The steps, ahead of the wheel.
        const float z = archFront + 0.22f;
        // The treads are 0.27 long about z, which leaves 0.085 between them and the arch.
        for (const float y : {0.5f, 0.92f}) {
            truck.Matte(kShadow).Box({kSide - 0.06f, y + 0.04f, z}, {0.135f, 0.2f, 0.26f});
            truck.Metal(kAluminium).Box({kSide - 0.04f, y - 0.05f, z}, {0.14f, 0.03f, 0.27f});
        }
    });
}

void AddSquareFront(TruckBodywork& truck) {
    const TruckLayout& at = truck.at;
    MeshBuilder& mesh = truck.mesh;
    AddBonnet(truck, {{at.nose - 0.1f, 0.6f, 1.98f}, {at.cabFront - 0.2f, 0.76f, 2.06f}}, 0.14f);
    truck.Metal();
    AddGrille(truck, {0.88f, 1.9f, 0.53f, 0.53f, 0.06f}, at.nose, 0.09f);
    AddBadge(truck, 1.96f, at.nose + 0.02f);
    truck.Metal();
    // The bumper is an argument, so it is drawn in the metal just selected before AddFogLamps
    // switches to the shadow colour.
    AddFogLamps(truck, AddBumper(truck, 0.3f, 0.78f, 0.26f, 0.14f, 0.02f), 0.55f);

    const Vec2 hub{at.frontAxle, at.wheelRadius};
    // Front to back as WithArch requires: an arc from hub height over the top, then two points
    // that carry the wing down behind the wheel. Its radius of 0.8 leaves 0.18 of wing above the
    // 0.62 arch.
    Outline line = Arc(hub, 0.8f, 0, 120, 7);
    line.insert(line.end(), {hub + Vec2(-0.75f, 0.42f), hub + Vec2(-1.05f, 0.02f)});
    truck.Painted(0.92f);
    AddWings(truck, line, 0.58f);
    truck.Metal();
    AddHeadlamps(truck, {0.9f, 1.2f, at.nose - 0.06f}, 0);

    // Air cleaners.
    const Vec3 foot{0.98f, 1.3f, at.cabFront + 0.17f};
    mesh.Mirrored([&] {
        truck.Metal().Cylinder(foot, foot + kUp * 0.62f, 0.19f, 12, 0.03f);
        // Slightly wider than the canister, so the band shows round it.
        truck.Matte(kShadow).Cylinder(foot + kUp * 0.4f, foot + kUp * 0.52f, 0.196f, 12);
    });
}

void AddAeroFront(TruckBodywork& truck) {
    const TruckLayout& at = truck.at;
    AddBonnet(truck,
              {{at.nose - 0.04f, 0.58f, 1.62f},
               {at.nose - 0.2f, 0.66f, 1.74f},
               {at.nose - 0.65f, 0.78f, 1.89f},
               {at.cabFront - 0.4f, 1.08f, 2.06f}},
              0.26f);
    truck.Metal();
    AddGrille(truck, {0.86f, 1.52f, 0.4f, 0.52f, 0.14f}, at.nose, 0.06f);
    AddBadge(truck, 1.6f, at.nose + 0.01f);
    truck.Painted(0.9f);
    // The depth takes it back to nose - 0.42, which is 0.01 short of the wheel arch with this
    // family's overhang of 1.05.
    const Hull bumper = AddBumper(truck, 0.28f, 0.8f, 0.58f, 0.28f, 0.2f);
    AddFogLamps(truck, bumper, 0.52f);

    const Vec2 hub{at.frontAxle, at.wheelRadius};
    Outline line;
    // From front to back, starting and ending at hub height. Every offset is longer than the arch
    // radius of 0.62, so AddWings draws them inwards: the first, 1.0 out, ends at 0.715 on the
    // flank.
    for (const Vec2& offset : {Vec2{1.0f, 0},
                               {1.0f, 0.45f},
                               {0.9f, 0.72f},
                               {0.62f, 0.9f},
                               {0.15f, 0.98f},
                               {-0.45f, 0.98f},
                               {-1.05f, 0.85f},
                               {-1.3f, 0}}) {
        line.push_back(hub + offset);
    }
    truck.Painted();
    AddWings(truck, line, 0.55f);
    truck.Gloss(kShadow);
    AddHeadlamps(truck, {0.87f, 1.02f, at.nose - 0.05f}, 18);
}

void AddVintageFront(TruckBodywork& truck) {
    const TruckLayout& at = truck.at;
    MeshBuilder& mesh = truck.mesh;
    AddBonnet(truck,
              {{at.nose - 0.02f, 0.42f, 1.72f},
               {at.nose - 0.12f, 0.5f, 1.82f},
               {at.nose - 0.4f, 0.57f, 1.88f},
               {at.cabFront - 0.3f, 0.86f, 1.95f}},
              0.32f);
    truck.Metal();
    AddGrille(truck, {0.82f, 1.62f, 0.3f, 0.37f, 0.2f}, at.nose, 0.06f);
    // Rises with the bonnet beneath it, whose top goes from 1.82 at nose - 0.12 to 1.88 at nose -
    // 0.4.
    truck.Metal().Beam({0, 1.84f, at.nose - 0.08f}, {0, 1.9f, at.nose - 0.45f}, {0.04f, 0.09f}, 0.015f);
    AddBumper(truck, 0.46f, 0.72f, 0.3f, 0.2f, 0.08f);
    // Still in the metal chosen for the ornament, because AddBumper leaves the material alone. The
    // uprights reach from 0.4 to 0.84 and so stand past both edges of the bumper.
    mesh.Mirrored([&] { mesh.Box({0.56f, 0.62f, at.nose + 0.16f}, {0.1f, 0.44f, 0.12f}, 0.04f); });

    const Vec2 hub{at.frontAxle, at.wheelRadius};
    Outline line = Arc(hub, 0.86f, 0, 110, 7);
    line.insert(line.end(), {hub + Vec2(-0.7f, 0.6f), hub + Vec2(-1.1f, 0.28f), hub + Vec2(-1.4f, 0.02f)});
    if (truck.design.livery == Livery::Band)
        truck.Accent();
    else
        truck.Painted(0.8f);
    AddWings(truck, line, 0.45f);

    // Lamps in pods on top of the wings.
    const Vec3 lamp{0.8f, 1.34f, at.nose - 0.1f};
    truck.Metal().Mirrored([&] {
        // Each pair is a radius and a distance along the axis. The pod swells from a point at the
        // back to 0.18, and the last pair closes its face, on which the 0.15 lens leaves a rim of
        // 0.03.
        mesh.Lathe(lamp, kForward, {{0, -0.46f}, {0.1f, -0.34f}, {0.17f, -0.14f}, {0.18f, 0}, {0, 0}});
        mesh.Cylinder(lamp - Vec3(0, 0.3f, 0.12f), lamp - Vec3(0, 0, 0.12f), 0.04f, 6);
    });
    truck.LampPair(Lamp::Head, Circle(0.15f, 12), lamp + kForward * 0.02f, 0, 0.02f);
    truck.LampPair(Lamp::Indicator, Circle(0.06f, 8), {0.95f, 0.88f, at.nose}, 8, 0.15f);
    // This front doesn't use AddHeadlamps, so it records the lamps here in the same order, left
    // and then right.
    truck.model.headlamps = {Vec3(-lamp.x, lamp.y, at.nose), Vec3(lamp.x, lamp.y, at.nose)};
}

void AddOffRoadFront(TruckBodywork& truck) {
    const TruckLayout& at = truck.at;
    MeshBuilder& mesh = truck.mesh;
    AddBonnet(truck, {{at.nose - 0.04f, 0.66f, 2.0f}, {at.nose - 0.3f, 0.7f, 2.13f}, {at.cabFront - 0.2f, 0.9f, 2.26f}},
              0.12f);
    truck.Matte(kPlastic);
    AddGrille(truck, {1.14f, 1.86f, 0.54f, 0.54f, 0.05f}, at.nose, 0.07f);
    truck.Matte(kFrame);
    AddFogLamps(truck, AddBumper(truck, 0.66f, 1.04f, 0.36f, 0.12f, 0.06f), 0.85f);
    truck.Metal(kAluminium).Beam({0, 0.68f, at.nose + 0.08f}, {0, 0.42f, at.nose - 0.4f}, {1.1f, 0.05f});

    const float z = at.frontAxle;
    // The last points are the underside, so WithArch isn't needed. The heights are fixed numbers:
    // this family's 0.58 wheel reaches 1.16 and the underside is at 1.36, so a larger wheel means
    // changing them too.
    const Outline wing{{z + 0.92f, 1.04f}, {z + 0.9f, 1.42f},  {z + 0.62f, 1.56f},
                       {z - 0.62f, 1.56f}, {z - 1.0f, 0.95f},  {z - 0.84f, 0.95f},
                       {z - 0.52f, 1.36f}, {z + 0.48f, 1.36f}, {z + 0.7f, 1.04f}};
    mesh.Mirrored([&] {
        truck.Painted(0.85f).Extrude(wing, Axis::X, 0.6f, kSide - 0.04f, 0.02f);
        // The same outline again as an edge trim: it overlaps the painted part by 0.02 and stands
        // 0.07 beyond it.
        truck.Matte(kPlastic).Extrude(wing, Axis::X, kSide - 0.06f, kSide + 0.03f, 0.03f);
        truck.Gloss(Color::Hex(0xC8281E)).Box({0.52f, 0.72f, at.nose + 0.2f}, {0.05f, 0.14f, 0.16f}, 0.02f);
    });
    truck.Matte(kShadow);
    AddHeadlamps(truck, {0.93f, 1.28f, at.nose}, 0);

    const Vec3 foot{at.halfWidth - 0.06f, 1.55f, at.cabFront + 0.1f};
    // Back by the rake, so above the belt the pipe leans with the windscreen instead of standing
    // clear of it.
    const Vec3 head{foot.x + 0.03f, at.windowTop + 0.2f, at.cabFront - at.rake};
    truck.Matte(kPlastic).Tube({foot, {foot.x, at.belt, foot.z}, head}, 0.075f, 8).Box(head, {0.2f, 0.2f, 0.3f}, 0.05f);
}

void AddBullBar(TruckBodywork& truck) {
    MeshBuilder& mesh = truck.design.trim.chrome ? truck.Metal() : truck.Gloss(kShadow);
    const float z = truck.at.nose + 0.22f;
    // Measured from the number plate to clear it: a plate at 0.49 gives a foot at 0.63 and a top
    // at 1.45.
    const float foot = truck.frontPlate.y + 0.14f;
    const float top = foot + 0.82f;
    mesh.Tube({{-0.5f, foot, z - 0.14f},
               {-0.5f, foot + 0.1f, z},
               {-0.5f, top - 0.1f, z},
               {-0.4f, top, z},
               {0.4f, top, z},
               {0.5f, top - 0.1f, z},
               {0.5f, foot + 0.1f, z},
               {0.5f, foot, z - 0.14f}},
              0.042f);
    mesh.Cylinder({-0.5f, foot + 0.36f, z}, {0.5f, foot + 0.36f, z}, 0.032f, 6);
    mesh.Mirrored([&] {
        // Starts on the upright of the hoop at x 0.5, then bends back round the corner of the
        // truck.
        mesh.Tube({{0.5f, top - 0.2f, z},
                   {1.08f, top - 0.22f, z - 0.1f},
                   {1.2f, top - 0.34f, z - 0.16f},
                   {1.2f, foot, z - 0.26f}},
                  0.034f);
    });
}

}  // namespace

// Also fills in truck.frontPlate and the model's headlamps, which each family's builder sets. A
// new family needs a case here, or it gets no front at all.
void AddFront(TruckBodywork& truck) {
    switch (truck.design.family) {
        case Family::FlatCabOver:
        case Family::AeroCabOver: AddCabOverFront(truck); break;
        case Family::SquareBonnet: AddSquareFront(truck); break;
        case Family::AeroBonnet: AddAeroFront(truck); break;
        case Family::Vintage: AddVintageFront(truck); break;
        case Family::OffRoad: AddOffRoadFront(truck); break;
    }
    if (truck.design.trim.bullBar) AddBullBar(truck);
}

}  // namespace Vrell::Content
