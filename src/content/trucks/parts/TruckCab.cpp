/*
 * Models a truck's cab, first from outside and then as the driver sees it. AddCab skins the shell
 * and lays the livery, windows and door seams on it as patches at small distances off the surface,
 * and adds the parts that stand out from it: mirrors, visor, roof gear and the fittings of the
 * back wall. Positions come from the `at` layout, whose cab Hull gives the shell's front, side and
 * width at a given height, so the parts follow its shape. AddInterior builds a separate lining and
 * records the driver's eye in the model.
 */
#include "content/trucks/parts/TruckBodywork.h"

using namespace Engine;
using namespace Vrell::Content::VehicleColors;

namespace Vrell::Content {
namespace {

using Family = TruckDesign::Family;
using Livery = TruckDesign::Livery;

// The layers on the shell, in metres off it.
constexpr float kStripeLift = 0.006f;
// The lifts must keep this order, for stripes run beneath the seals and seals beneath the glass.
// Equal ones would put two surfaces in the same place, and they would flicker.
constexpr float kSealLift = 0.012f;
constexpr float kGlassLift = 0.02f;

using Patcher = void (Hull::*)(MeshBuilder&, const Outline&, float) const;

/// A pane in its seal. It is lighter at the top, as if it mirrored more sky there.
void AddWindow(TruckBodywork& truck, Patcher patch, const Outline& shape) {
    const float rounding = truck.design.family == Family::Vintage ? 0.17f : 0.08f;
    // The gradient needs the pane's lowest and highest points, so the outline must not be empty.
    const auto [low, high] = std::ranges::minmax(shape, {}, [](const Vec2& point) { return point.y; });
    (truck.at.cab.*patch)(truck.Matte(kShadow), Rounded(shape, rounding, 2), kSealLift);
    truck.mesh.Use(truck.model.glassMaterial).Gradient(kWhite.Shaded(0.3f), low.y, kWhite, high.y);
    (truck.at.cab.*patch)(truck.mesh, Rounded(Inset(shape, 0.035f), rounding - 0.02f, 2), kGlassLift);
}

void AddWindscreen(TruckBodywork& truck) {
    const TruckLayout& at = truck.at;
    // The pane stops short of the shell's full width, by a fifth of `corner` and 0.02 more. This
    // is worked out at each height, so the pane's sides lean with the cab's.
    const auto edge = [&](float y) { return at.cab.At(y).halfWidth - at.corner * 0.2f - 0.02f; };
    const Vec2 low{edge(at.belt), at.belt};
    const Vec2 high{edge(at.windowTop), at.windowTop};
    // Each half starts 0.02 from the middle, which leaves a bar 0.04 wide between the seals.
    if (truck.design.trim.splitScreen) {
        truck.mesh.Mirrored([&] { AddWindow(truck, &Hull::PatchFront, {{0.02f, low.y}, low, high, {0.02f, high.y}}); });
    } else {
        AddWindow(truck, &Hull::PatchFront, {{-low.x, low.y}, low, high, {-high.x, high.y}});
    }
}

void AddSideAndBackWindows(TruckBodywork& truck) {
    const TruckLayout& at = truck.at;
    const float top = at.windowTop - 0.02f;
    // The dip lowers just the front lower corner, so the window's lower edge slopes down towards
    // the windscreen.
    const float dip = at.IsCabOver() || truck.design.family == Family::AeroBonnet ? 0.14f : 0;
    const float back = at.doorBack + 0.06f;
    AddWindow(truck, &Hull::PatchSides,
              {{back, at.belt},
               {at.cab.SideStartAt(at.belt) - 0.05f, at.belt - dip},
               {at.cab.SideStartAt(top) - 0.05f, top},
               {back, top}});

    // A bunk just over 0.7 long leaves a pane of 0.3, after 0.18 at the back and 0.22 at the door.
    // AddDoors uses the same limit for the locker.
    const float bunk = at.doorBack - at.cabBack;
    if (bunk > 0.7f) {
        AddWindow(truck, &Hull::PatchSides,
                  Rectangle({at.cabBack + 0.18f, at.belt + 0.16f}, {at.doorBack - 0.22f, top - 0.06f}));
    }
    // AddBackWall tests the same 0.3 and stops its ribs below the belt, clear of this window.
    // Change both together.
    if (truck.design.sleeper < 0.3f) {
        AddWindow(truck, &Hull::PatchBack, Rectangle({-0.62f, at.belt + 0.12f}, {0.62f, top - 0.04f}));
    }
    if (truck.design.roof == TruckDesign::Roof::High && truck.design.family != Family::SquareBonnet) {
        const float y = at.windowTop + 0.3f;
        // The upper front corner keeps 0.1 behind the start of the side at that height, and is at
        // most 1.15 ahead of the cab's back, which limits the top edge to 0.8.
        const float front = std::min(at.cab.SideStartAt(y + 0.26f), at.cabBack + 1.25f) - 0.1f;
        AddWindow(truck, &Hull::PatchSides,
                  {{at.cabBack + 0.35f, y}, {front + 0.12f, y}, {front, y + 0.26f}, {at.cabBack + 0.35f, y + 0.26f}});
    }
}

void AddDoors(TruckBodywork& truck) {
    const TruckLayout& at = truck.at;
    const float sill = at.floor + 0.08f;
    const float front = at.cab.SideStartAt(at.belt) - 0.02f;
    const auto seam = [&](const Vec2& from, const Vec2& to) {
        // Adding 0.016 to both coordinates gives the line its width, and makes seams that share a
        // corner overlap there. `from` must be the lower or rearward end.
        at.cab.PatchSides(truck.Matte(kShadow), Rectangle(from, to + 0.016f), kSealLift);
    };
    seam({at.doorBack, sill}, {at.doorBack, at.windowTop});
    seam({at.doorBack, sill}, {front, sill});
    seam({front, sill}, {front, at.belt - 0.12f});
    truck.Trim().Mirrored([&] {
        truck.mesh.Box({at.halfWidth + 0.01f, at.floor + 0.42f, at.doorBack + 0.2f}, {0.05f, 0.06f, 0.22f}, 0.015f);
    });

    if (at.doorBack - at.cabBack > 0.7f) {  // The locker under the bunk.
        const Outline hatch = Rectangle({at.cabBack + 0.18f, sill}, {at.doorBack - 0.14f, sill + 0.34f});
        // The painted lid is 0.016 smaller on each side than the dark patch and lies above it, so
        // a dark seam shows all round.
        at.cab.PatchSides(truck.Matte(kShadow), Rounded(hatch, 0.05f, 1), kSealLift);
        at.cab.PatchSides(truck.Painted(0.85f), Rounded(Inset(hatch, 0.016f), 0.04f, 1), kGlassLift);
    }
}

void AddLivery(TruckBodywork& truck) {
    const TruckLayout& at = truck.at;
    const float end = at.cabBack + 0.09f;
    const float y = at.belt - 0.22f;
    MeshBuilder& mesh = truck.Accent();
    switch (truck.design.livery) {
        case Livery::None: break;
        case Livery::Band: at.cab.Band(mesh, y - 0.16f, y + 0.02f, end, kStripeLift); break;
        case Livery::Pinstripes:
            // Each line is 0.045 high and the next starts 0.09 lower, so gaps and lines are equal.
            for (const float drop : {0.0f, 0.09f, 0.18f}) {
                at.cab.Band(mesh, y - drop - 0.045f, y - drop, end, kStripeLift);
            }
            break;
        case Livery::TwoTone: at.cab.Band(mesh, y, at.windowTop + 0.11f, end, kStripeLift); break;
        case Livery::Flash: {
            // Two wedges run from the front near the floor to the cab's back, where they are 0.36
            // and 0.13 high with 0.09 between them.
            const Vec2 tip{at.cab.SideStartAt(at.floor) - 0.05f, at.floor + 0.16f};
            at.cab.PatchSides(mesh, {tip, {end, at.belt - 0.24f}, {end, at.belt + 0.12f}}, kStripeLift);
            at.cab.PatchSides(mesh, {tip - Vec2(0.35f, 0.03f), {end, at.belt - 0.46f}, {end, at.belt - 0.33f}},
                              kStripeLift);
            break;
        }
    }
}

void AddMirrors(TruckBodywork& truck) {
    const TruckLayout& at = truck.at;
    MeshBuilder& mesh = truck.mesh;
    const float z = at.cab.SideStartAt(at.belt) - 0.04f;
    const Vec3 head{at.halfWidth + 0.25f, at.belt + 0.32f, z};
    const bool faired = truck.design.family == Family::AeroCabOver || truck.design.family == Family::AeroBonnet;
    const Vec3 size{faired ? 0.22f : 0.18f, truck.design.family == Family::Vintage ? 0.28f : 0.48f,
                    faired ? 0.15f : 0.08f};
    mesh.Mirrored([&] {
        truck.Trim().Tube({{at.halfWidth - 0.02f, at.belt - 0.14f, z},
                           {head.x, at.belt - 0.06f, z},
                           {head.x, at.windowTop - 0.04f, z},
                           {at.halfWidth - 0.09f, at.windowTop + 0.02f, at.cab.SideStartAt(at.windowTop)}},
                          0.02f, 5);
        (faired ? truck.Painted() : truck.Trim()).Box(head, size, 0.045f);
        // The glass lies 0.004 behind the housing, facing backwards, and is 0.06 smaller each way.
        truck.Metal().Quad(head - Vec3(0, 0, size.z / 2 + 0.004f), Vec2(size) - 0.06f, -kForward);
    });
}

void AddVisor(TruckBodywork& truck) {
    const TruckLayout& at = truck.at;
    const float y = at.windowTop + 0.11f;
    const float half = at.cab.At(y).halfWidth - 0.03f;
    std::vector<Points> sections;
    // Just the x of each arc point is used. It spaces the sections by cosine, closer together
    // towards the sides, where a rounded front turns away fastest.
    for (const Vec2& step : Arc({}, half, 0, 180, 8)) {
        const float z = at.cab.FrontAt(step.x, y);
        const float reach = 0.22f + at.rake * 0.2f;
        sections.push_back(
            Section({{z - 0.04f, y + 0.02f}, {z + reach, y - 0.11f}, {z + reach, y - 0.15f}, {z - 0.04f, y - 0.08f}},
                    Axis::X, step.x));
    }
    (truck.design.trim.chrome ? truck.Metal() : truck.Gloss(kShadow)).Loft(sections);
}

void AddRoofGear(TruckBodywork& truck) {
    const TruckLayout& at = truck.at;
    const TruckDesign::Trim& trim = truck.design.trim;
    MeshBuilder& mesh = truck.mesh;
    const float brow = at.windowTop + 0.19f;
    for (const float x : {0.16f, 0.5f, 0.8f}) {
        // FrontAt is asked at each lamp's own x, so the row follows the curve of the front.
        truck.LampPair(Lamp::Marker, RoundedRectangle({0.11f, 0.06f}, 0.025f, 1),
                       {x, brow, at.cab.FrontAt(x, brow) + 0.06f}, 0, 0.16f);
    }

    const Hull::Level roof = at.cab.levels.back();
    if (trim.roofLamps) {
        const float y = truck.design.roof == TruckDesign::Roof::High ? brow + 0.3f : at.lowRoof + 0.13f;
        // The height is kept 0.02 below the last level, so that FrontAt is not asked about a point
        // above the shell.
        const float z = at.cab.FrontAt(0, std::min(y - 0.12f, roof.y - 0.02f)) + 0.06f;
        truck.Trim().Tube(
            {{-0.85f, y - 0.2f, z - 0.3f}, {-0.8f, y - 0.1f, z}, {0.8f, y - 0.1f, z}, {0.85f, y - 0.2f, z - 0.3f}},
            0.025f);
        for (const float x : {0.2f, 0.6f}) {
            truck.Trim().Mirrored([&] { mesh.Cone({x, y, z - 0.08f}, {x, y, z + 0.06f}, 0.07f, 0.12f); });
            truck.LampPair(Lamp::Head, Circle(0.1f, 10), {x, y, z + 0.075f}, 0, 0.02f);
        }
    }
    if (trim.horns) {
        const Vec3 mouth{roof.halfWidth - 0.14f, roof.y + 0.11f, roof.front - 0.2f};
        truck.Metal().Mirrored([&] {
            // The profile's last point lies 0.08 back inside the bell, which makes the mouth
            // hollow.
            mesh.Lathe(mouth, kForward,
                       {{0, -0.6f}, {0.04f, -0.58f}, {0.022f, -0.48f}, {0.035f, -0.12f}, {0.085f, 0}, {0, -0.08f}}, 8);
            mesh.Box(mouth - Vec3(0, 0.07f, 0.4f), {0.04f, 0.12f, 0.06f});
        });
    }
    if (trim.beacons) {
        // Horns reach from 0.2 to 0.8 behind the roof's front. With them the beacon moves to 0.95,
        // and its radius of 0.1 still clears them.
        const Vec3 foot{roof.halfWidth - 0.14f, roof.y, roof.front - (trim.horns ? 0.95f : 0.42f)};
        mesh.Mirrored([&] {
            truck.Matte(kPlastic).Cylinder(foot - kUp * 0.03f, foot + kUp * 0.06f, 0.1f, 8);
            truck.Gloss(kAmber).Cylinder(foot + kUp * 0.06f, foot + kUp * 0.24f, 0.085f, 8, 0.03f);
        });
    }
}

/// The wall behind the seats is what a chase camera looks at all day.
void AddBackWall(TruckBodywork& truck) {
    const TruckLayout& at = truck.at;
    MeshBuilder& mesh = truck.mesh;
    const float eaves = at.cab.Top() - at.roofRadius - 0.14f;
    const float top = truck.design.sleeper < 0.3f ? at.belt - 0.05f : eaves;
    const float low = at.floor + 0.14f;
    const float spread = at.halfWidth - 0.42f;
    truck.Painted(0.86f).Row({-spread, 0, 0}, {spread, 0, 0}, 5, [&] {
        mesh.Block({-0.11f, low, at.cabBack - 0.025f}, {0.11f, top, at.cabBack + 0.04f}, 0.025f);
    });
    truck.LampPair(Lamp::Tail, RoundedRectangle({0.2f, 0.06f}, 0.02f, 1),
                   {at.halfWidth - 0.38f, eaves + 0.09f, at.cabBack - 0.03f}, 180);

    // A rail to climb up by, and a work lamp that comes on for reversing.
    const float railX = at.halfWidth - 0.2f;
    const float wall = at.cabBack;
    truck.Metal(kAluminium).Mirrored([&] {
        mesh.Tube({{railX, low, wall},
                   {railX, low + 0.05f, wall - 0.07f},
                   {railX, at.belt, wall - 0.07f},
                   {railX, at.belt + 0.05f, wall}},
                  0.018f, 4);
    });
    truck.Matte(kPlastic).Box({0, eaves + 0.09f, wall - 0.01f}, {0.5f, 0.11f, 0.07f}, 0.015f);
    truck.LampPair(Lamp::Reverse, RoundedRectangle({0.19f, 0.065f}, 0.015f, 1), {0.115f, eaves + 0.09f, wall - 0.055f},
                   180, 0.02f);

    // The collars must stay last, for this return would skip anything added after it on these
    // cabs.
    if (truck.design.roof == TruckDesign::Roof::Low || truck.design.family == Family::SquareBonnet) return;
    // Collars that close part of the gap to the trailer.
    std::vector<Points> sections;
    // Starting each section 0.1 ahead of the wall buries its edge in the shell. The reach is
    // smaller at the floor than from the belt up.
    for (const auto& [y, reach] : {std::pair{at.floor, 0.12f}, {at.belt, 0.26f}, {eaves + 0.1f, 0.26f}}) {
        const float x = at.cab.At(y).halfWidth;
        const float z = at.cabBack;
        sections.push_back(Section(
            {{x - 0.005f, z + 0.1f}, {x, z - reach}, {x - 0.03f, z - reach}, {x - 0.09f, z + 0.1f}}, Axis::Y, y));
    }
    truck.Painted(0.92f).Mirrored([&] { mesh.Loft(sections); });
}

}  // namespace

void AddCab(TruckBodywork& truck) {
    truck.at.cab.Skin(truck.Painted());
    if (!truck.at.deflector.levels.empty()) truck.at.deflector.Skin(truck.Painted());
    AddLivery(truck);
    AddWindscreen(truck);
    AddSideAndBackWindows(truck);
    AddDoors(truck);
    AddMirrors(truck);
    if (truck.design.trim.visor) AddVisor(truck);
    AddRoofGear(truck);
    AddBackWall(truck);
}

void AddInterior(TruckBodywork& truck) {
    constexpr Color kDashboard = Color::Hex(0x666D78);
    constexpr Color kLining = Color::Hex(0xC2C6CE);
    const TruckLayout& at = truck.at;
    MeshBuilder& mesh = truck.mesh;
    const float half = at.halfWidth - 0.11f;
    const float front = at.cab.SideStartAt(at.belt);
    const float brow = at.cab.SideStartAt(at.windowTop);
    const float back = at.cabBack + 0.08f;
    // The eye is 0.95 behind the front, but at least 0.15 ahead of the lining at the back. The
    // second wins when the two are less than 1.1 apart.
    const Vec3 eye{-0.5f, at.belt + 0.33f, std::max(front - 0.95f, back + 0.15f)};
    truck.model.driverEye = eye;

    // The shelf and the roof lining are the plan of the cab, drawn in a little.
    const auto slab = [&](float low, float high, float end) {
        // Both rings take their front and width from the upper height, so the sides are vertical.
        // In a cab that narrows upwards, the lower width could push the slab's top through the
        // shell.
        const Hull::Level level = at.cab.At(high);
        const auto ring = [&](float y) { return Hull::Level{y, level.front - 0.03f, end, level.halfWidth - 0.03f}; };
        Hull{{ring(low), ring(high)}, at.corner, at.bow}.Skin(mesh);
    };
    truck.Matte(kDashboard);
    slab(at.floor + 0.05f, at.belt, front - 0.22f);
    mesh.Block({-half, at.floor + 0.05f, back}, {half, at.floor + 0.12f, front});
    truck.Matte(kLining);
    slab(at.windowTop, at.windowTop + 0.06f, back);
    mesh.Block({-half, at.floor + 0.05f, back - 0.04f}, {half, at.windowTop, back});
    mesh.Mirrored([&] {
        truck.Matte(kDashboard).Block({half - 0.04f, at.floor + 0.05f, back}, {half + 0.04f, at.belt - 0.02f, front});
        // The gap between this pillar and the panel that ends at doorBack is left open for the
        // door's window.
        truck.Matte(kLining).Beam({half + 0.02f, at.belt - 0.02f, front}, {half - 0.03f, at.windowTop, brow},
                                  {0.07f, 0.07f});
        mesh.Block({half - 0.04f, at.belt - 0.02f, back}, {half + 0.01f, at.windowTop, at.doorBack});
    });

    const Vec3 binnacle{eye.x, at.belt - 0.03f, front - 0.22f};
    truck.Matte(kPlastic).Box(binnacle, {0.56f, 0.2f, 0.22f}, 0.04f);
    mesh.Box({0.12f, at.belt - 0.12f, front - 0.23f}, {0.44f, 0.16f, 0.06f}, 0.02f);
    // The binnacle is 0.22 deep, so 0.112 puts the dials 0.002 in front of its face. Inside At the
    // row is measured from there.
    mesh.At(binnacle - Vec3(0, 0, 0.112f), [&] {
        mesh.Row({-0.1f, 0, 0}, {0.1f, 0, 0}, 2, [&] {
            truck.Matte(kAluminium).Polygon(Section(Circle(0.06f, 12), Axis::Z, 0), -kForward);
            truck.Matte(kAmber).Beam({0, 0, -0.004f}, {-0.035f, 0.035f, -0.004f}, {0.004f, 0.008f});
        });
    });
}

}  // namespace Vrell::Content
