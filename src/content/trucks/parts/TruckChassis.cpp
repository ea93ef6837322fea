/*
 * Models what lies under and behind the cab. AddChassis calls one helper for each group of parts,
 * and they take their places from the axle, cab and tail positions in `at`. AddMidriff fills the
 * space between the wheels with skirts, or with tanks and sometimes steps, and an underslung
 * exhaust ends near the back of that space. The helpers share one MeshBuilder whose material stays
 * set until the next choice, so moving a line can change its colour. AddFifthWheel and AddExhaust
 * also note the coupling point and the exhaust tips in the model.
 */
#include "content/trucks/parts/TruckBodywork.h"
#include "content/trucks/parts/Wheels.h"

using namespace Engine;
using namespace Vrell::Content::VehicleColors;

namespace Vrell::Content {
namespace {

using Exhaust = TruckDesign::Exhaust;
using Family = TruckDesign::Family;

constexpr float kSide = kVehicleWidth / 2;
constexpr float kRail = 0.42f;  ///< From the middle to each frame rail.
constexpr float kFrameTop = 1.02f;

void AddFrame(TruckBodywork& truck) {
    const TruckLayout& at = truck.at;
    MeshBuilder& mesh = truck.Matte(kFrame);
    mesh.Mirrored([&] {
        mesh.Block({kRail - 0.06f, 0.74f, at.tail + 0.04f}, {kRail + 0.06f, kFrameTop, at.nose - 0.3f}, 0.015f);
    });
    // Each cross member is as long as the distance between the rails' centre lines, so its ends
    // are buried in them.
    mesh.Row({0, 0.88f, at.tail + 0.1f}, {0, 0.88f, at.cabBack}, 4, [&] { mesh.Box({}, {2 * kRail, 0.2f, 0.12f}); });

    truck.Matte(kShadow).Block({-0.56f, 0.42f, at.frontAxle - 1.1f}, {0.56f, at.floor, at.nose - 0.3f});
    mesh.Block({-0.8f, kFrameTop - 0.1f, at.cabBack + 0.1f}, {0.8f, at.floor + 0.01f, at.cabFront - 0.5f});
    mesh.Cylinder({-1, at.wheelRadius, at.frontAxle}, {1, at.wheelRadius, at.frontAxle}, 0.07f, 6);
    // The shaft runs to the last rear axle and so needs at least one in the list.
    truck.Matte(kPlastic).Cylinder({0, 0.66f, at.frontAxle - 1}, {0, at.wheelRadius, at.rearAxles.back()}, 0.06f, 6);
    for (const float z : at.rearAxles) {
        mesh.Cylinder({-0.7f, at.wheelRadius, z}, {0.7f, at.wheelRadius, z}, 0.09f, 8)
            .Sphere({0, at.wheelRadius, z}, 0.24f, 8);
    }
}

void AddFifthWheel(TruckBodywork& truck) {
    MeshBuilder& mesh = truck.mesh;
    mesh.At({0, 0, truck.at.fifthWheel}, [&] {
        // The arc is the front of the plate. The points after it cut a slot that is 0.1 wide at
        // the inner end and 0.4 at the rear, where the trailer's pin enters.
        Outline plate = Arc({}, 0.46f, -20, 200, 10);
        plate.insert(plate.end(), {{-0.36f, -0.54f},
                                   {-0.2f, -0.54f},
                                   {-0.05f, -0.14f},
                                   {-0.05f, 0.04f},
                                   {0.05f, 0.04f},
                                   {0.05f, -0.14f},
                                   {0.2f, -0.54f},
                                   {0.36f, -0.54f}});
        // The plate's top is 0.01 below the coupling height noted in the model, which keeps it out
        // of the plane of a surface resting at that height.
        truck.Metal(kSteel).Extrude(plate, Axis::Y, kCouplingHeight - 0.09f, kCouplingHeight - 0.01f, 0.015f);
        truck.Matte(kShadow).Box({0, kFrameTop + 0.02f, 0}, {1.0f, 0.04f, 0.9f});
        truck.Matte(kFrame).Mirrored([&] {
            mesh.TaperedBox({0.33f, kFrameTop + 0.09f, 0}, {0.14f, 0.14f, 0.6f}, {0.12f, 0.24f});
        });
    });
    truck.model.fifthWheel = {0, kCouplingHeight, truck.at.fifthWheel};
}

/// The walkway behind the cab, and the hoses that hang over it.
void AddCatwalk(TruckBodywork& truck) {
    const TruckLayout& at = truck.at;
    MeshBuilder& mesh = truck.mesh;
    // The coupling plate reaches 0.46 ahead of its centre, so the walkway stops 0.24 short of it.
    const float end = at.fifthWheel + 0.7f;
    truck.Matte(kSteel).Block({-0.56f, kFrameTop, end}, {0.56f, kFrameTop + 0.04f, at.cabBack - 0.02f}, 0.012f);
    truck.Matte(kAluminium).Row({0, kFrameTop + 0.04f, end + 0.1f}, {0, kFrameTop + 0.04f, at.cabBack - 0.14f}, 6, [&] {
        mesh.Box({}, {1.0f, 0.016f, 0.05f});
    });

    const float z = at.cabBack - 0.06f;
    const float top = at.floor + 0.62f;
    truck.Matte(kPlastic).Box({0, top, z + 0.02f}, {0.56f, 0.1f, 0.1f}, 0.02f);
    // The hoses hang at -0.18, 0 and 0.18 and spread by a fifth lower down, so the outer ones bow
    // outwards.
    float x = -0.18f;
    for (const std::uint32_t color : {0xD23A2Eu, 0xE8B820u, 0x2F6FD0u}) {
        truck.Matte(Color::Hex(color))
            .Tube({{x, top, z},
                   {x, top - 0.06f, z - 0.13f},
                   {x * 1.2f, top - 0.3f, z - 0.2f},
                   {x * 1.2f, kFrameTop + 0.2f, z - 0.2f},
                   {x, kFrameTop, z - 0.32f}},
                  0.022f, 5);
        x += 0.18f;
    }
}

void AddTank(TruckBodywork& truck, float front, float back) {
    MeshBuilder& mesh = truck.mesh;
    // With a radius of 0.33 the tank reaches out to x 1.21. AddMidriff sets its marker lamps at
    // 1.225 to match.
    const Vec3 axis{0.88f, truck.at.wheelRadius + 0.18f, 0};
    const auto along = [&](float z) { return axis + kForward * z; };
    (truck.design.family == Family::OffRoad ? truck.Painted(0.7f)
                                            : truck.Metal(truck.design.trim.chrome ? kChrome : kAluminium))
        .Cylinder(along(back), along(front), 0.33f, 14, 0.06f);
    truck.Matte(kShadow).Row(along(back + 0.2f), along(front - 0.2f), 2, [&] {
        mesh.Cylinder({0, 0, -0.03f}, {0, 0, 0.03f}, 0.338f, 14);
    });
    // The filler starts about 0.3 from the axis, inside the tank, and ends about 0.39 from it,
    // outside.
    const Vec3 filler = along((front + back) / 2) + Vec3(0.13f, 0.27f, 0);
    mesh.Cylinder(filler, filler + Vec3(0.04f, 0.08f, 0), 0.06f, 6);
}

/// A battery box whose lid and foot are the steps up to the door.
void AddStepBox(TruckBodywork& truck, float front, float back) {
    const float top = truck.at.floor - 0.2f;
    const float foot = truck.at.wheelRadius - 0.08f;
    truck.Trim().Block({0.5f, foot, back}, {kSide - 0.18f, top, front}, 0.03f);
    // The upper step ends 0.08 further in than the lower one, like the treads of a sloping ladder.
    truck.Metal(kAluminium).Block({0.9f, top, back}, {kSide - 0.08f, top + 0.04f, front}, 0.012f);
    truck.mesh.Block({0.9f, foot, back}, {kSide, foot + 0.05f, front}, 0.012f);
}

void AddSkirt(TruckBodywork& truck, float front, float back) {
    const TruckLayout& at = truck.at;
    const Outline side{{front + 0.05f, 0.32f},
                       {front + 0.05f, 1.06f},
                       {back - 0.12f, 1.06f},
                       {back + 0.04f, 0.7f},
                       {back + 0.08f, 0.32f}};
    truck.Painted(0.9f).Extrude(side, Axis::X, 0.5f, kSide - 0.01f, 0.04f);
    truck.Matte(kPlastic).Block({0.6f, 0.27f, back + 0.1f}, {kSide, 0.36f, front + 0.03f}, 0.02f);
    truck.Matte(kSteel).Block({0.56f, 1.05f, back + 0.02f}, {kSide - 0.12f, 1.07f, front - 0.05f});
    // Cabs over the engine get a stripe, if there is a livery; the others get two steps set
    // against dark recesses.
    if (at.IsCabOver()) {
        if (truck.design.livery == TruckDesign::Livery::None) return;
        truck.Accent().Block({kSide - 0.02f, 0.78f, back + 0.14f}, {kSide - 0.003f, 0.88f, front - 0.05f});
        return;
    }
    for (const float y : {0.48f, 0.8f}) {
        truck.Matte(kShadow).Block({kSide - 0.1f, y, front - 0.85f}, {kSide - 0.003f, y + 0.16f, front - 0.2f});
        truck.Metal(kAluminium)
            .Block({kSide - 0.1f, y - 0.02f, front - 0.86f}, {kSide + 0.025f, y + 0.01f, front - 0.19f});
    }
}

void AddMidriff(TruckBodywork& truck) {
    const Vec2 span = truck.at.Midriff();
    const bool skirts = truck.design.trim.skirts;
    const float steps = skirts || truck.at.IsCabOver() ? 0 : 0.85f;
    // Skirts fill the whole span, but a tank is at most 1.8 long. For a span from 2 to -2 with
    // 0.85 of steps, it runs from 1.15 to -0.65.
    const float back = skirts ? span.y : std::max(span.y, span.x - steps - 1.8f);
    truck.mesh.Mirrored([&] {
        // This returns from the lambda alone, so the lamps below are still added.
        if (skirts) return AddSkirt(truck, span.x, back);
        if (steps > 0) AddStepBox(truck, span.x, span.x - steps + 0.08f);
        AddTank(truck, span.x - steps, back);
    });
    for (const float z : {span.x - steps - 0.11f, back + (skirts ? 0.25f : 0.11f)}) {
        truck.LampPair(Lamp::Marker, RoundedRectangle({0.1f, 0.04f}, 0.01f, 1),
                       {skirts ? kSide + 0.01f : 1.225f, truck.at.wheelRadius + 0.16f, z}, 90, 0.03f);
    }
}

void AddStack(TruckBodywork& truck, float side) {
    const TruckLayout& at = truck.at;
    // A narrow cab leaves room for the pipe beside it; otherwise it stands behind.
    const bool beside = at.halfWidth < 1.12f;
    const Vec3 foot = beside ? Vec3(side * (at.halfWidth + 0.08f), 1.0f, at.doorBack - 0.07f)
                             : Vec3(side * (at.halfWidth - 0.26f), 1.0f, at.cabBack - 0.16f);
    // The cap applies to the height above the ground, so the foot is subtracted last. A cab 3.6
    // high gives a top of 3.95 and not 4.15, and a pipe 2.95 tall.
    const float height = std::min(at.cab.Top() + 0.55f, 3.95f) - foot.y;
    const Vec3 tip = foot + Vec3(0, height, -0.16f);
    truck.Metal(truck.design.trim.chrome ? kChrome : kSteel)
        .Tube({foot, foot + kUp * (height - 0.26f), foot + Vec3(0, height - 0.11f, -0.05f), tip}, 0.075f, 10);
    truck.mesh.Cylinder(foot + kUp * 0.25f, foot + kUp * 1.45f, 0.12f, 10, 0.03f);
    // A dark disc narrower than the pipe makes the tip look open.
    truck.Matte(kShadow).Cylinder(tip, tip + Vec3(0, 0.004f, -0.004f), 0.06f);
    for (const float y : {0.45f, 1.22f}) truck.mesh.Cylinder(foot + kUp * y, foot + kUp * (y + 0.04f), 0.125f);
    truck.model.exhaustTips.push_back(tip);
}

void AddExhaust(TruckBodywork& truck) {
    // Twin stacks also pass the next test, which adds the one at +X. Their tips are thus noted
    // with -X first.
    if (truck.design.exhaust == Exhaust::TwinStacks) AddStack(truck, -1);
    if (truck.design.exhaust != Exhaust::Underslung) return AddStack(truck, 1);
    const Vec3 tip{-1.12f, 0.25f, truck.at.Midriff().y + 0.1f};
    truck.Metal(kSteel).Tube({{-0.3f, 0.6f, tip.z + 0.4f}, {-0.5f, 0.27f, tip.z + 0.15f}, tip}, 0.055f, 8);
    truck.model.exhaustTips.push_back(tip);
}

void AddRearGuards(TruckBodywork& truck) {
    const TruckLayout& at = truck.at;
    MeshBuilder& mesh = truck.mesh;
    const Family family = truck.design.family;
    const bool quarterGuards = family == Family::SquareBonnet || family == Family::OffRoad;
    const float radius = at.wheelRadius + 0.08f;
    mesh.Mirrored([&] {
        for (const float z : at.rearAxles) {
            const Vec3 hub{kTwinWheelX, at.wheelRadius, z};
            const bool first = z == at.rearAxles.front();
            const bool last = z == at.rearAxles.back();
            if (quarterGuards) {
                truck.Trim();
                if (first) truck.Mudguard(hub, radius, 0.62f, 5, 62);
            } else {
                if (family == Family::FlatCabOver)
                    truck.Trim();
                else
                    truck.Painted(0.85f);
                // A single axle is both first and last and gets an arc from 5 to 172 degrees. Two
                // get 5 to 168 and 12 to 172.
                truck.Mudguard(hub, radius, 0.64f, first ? 5 : 12, last ? 172 : 168);
            }
        }
        const float z = at.tail + 0.16f;
        truck.Matte(kRubber).Block({0.64f, 0.2f, z - 0.012f}, {1.22f, 0.86f, z + 0.012f});
        truck.Matte(kAluminium).Block({0.66f, 0.23f, z - 0.02f}, {1.2f, 0.29f, z});
    });
}

void AddTail(TruckBodywork& truck) {
    const float z = truck.at.tail;
    truck.Matte(kFrame).Block({-1.15f, 0.78f, z + 0.06f}, {1.15f, 0.94f, z + 0.17f}, 0.02f);
    // The block hides the ends of the rails, which stop 0.04 from the tail.
    truck.mesh.Block({-0.48f, 0.66f, z + 0.01f}, {0.48f, kFrameTop, z + 0.12f}, 0.02f);
    truck.TailLamps({0.87f, 0.86f, z});
}

}  // namespace

void AddChassis(TruckBodywork& truck) {
    AddFrame(truck);
    AddFifthWheel(truck);
    AddCatwalk(truck);
    AddMidriff(truck);
    AddExhaust(truck);
    AddRearGuards(truck);
    AddTail(truck);
}

}  // namespace Vrell::Content
