/*
 * Builds a container crane that travels on rails, as a tree of parts, and wires it to its
 * controller. Track stays on the root, while the trolley hangs under the gantry, so travel along
 * the rails carries the trolley with it. The shape functions fill a MeshBuilder from the
 * dimensions below, and the same numbers also set the solids and several motion limits, so look
 * and movement change together. Build has to finish before MakePickable or LimitRope is called,
 * because they use the hanger and the controller that it sets.
 */
#include "content/machines/PortCrane.h"

#include "content/machines/Steelwork.h"
#include "content/props/Finishes.h"
#include "content/props/Materials.h"
#include "game/machines/Loads.h"

using namespace Engine;
using namespace Vrell::Content::Steelwork;

namespace Vrell::Content {
namespace {

constexpr Color kBlue = Color::Hex(0x1F6FC4);
constexpr Color kOrange = Color::Hex(0xF0701E);
constexpr float kDeck = 15;    // The top of the girders.
constexpr float kLegZ = 4.7f;  // A container passes between two legs.
constexpr float kGirderZ = 2.3f;
constexpr float kOverhang = 4;  // Beyond the lane.
// The sills reach 5.6 from the gantry's middle, so at full travel they end at 22.1, short of the
// rail stops at 23.
constexpr float kTravel = 16.5f;
constexpr std::array kRails{PortCrane::kNearRail, PortCrane::kFarRail};

/// `shapes` as given, and mirrored from front to back.
void ForeAndAft(MeshBuilder& mesh, const MeshBuilder::Shapes& shapes) {
    // The shapes run twice, so a callback that changes paint along the way has to set its first
    // paint itself. Anything lying across z = 0 would be drawn over itself.
    shapes();
    mesh.Scaled({1, 1, -1}, shapes);
}

void Track(MeshBuilder& mesh) {
    constexpr float kEnd = PortCrane::kRailLength / 2;
    for (const float x : kRails) {
        mesh.Paint(kDark.Shaded(1.6f)).Box({x, 0.02f, 0}, {1.1f, 0.04f, 2 * kEnd});
        mesh.Paint(kPale.Shaded(0.8f)).Box({x, 0.08f, 0}, {0.16f, 0.12f, 2 * kEnd});
        ForeAndAft(mesh, [&] { WarningBeam(mesh, {x - 0.6f, 0.35f, kEnd}, {x + 0.6f, 0.35f, kEnd}, {0.5f, 0.7f}); });
    }
    mesh.Use(Finishes::RoadPaint(), kPale);
    // One counter covers all 20 slots, row by row within a bay: slot 6 is row 2 of bay 1, at x
    // 15.7 and z -7.5.
    for (int slot = 0; slot < PortCrane::kRows * PortCrane::kBays; ++slot) {
        mesh.At(PortCrane::Slot(slot % PortCrane::kRows, slot / PortCrane::kRows, 0) + kUp * 0.02f, [&] {
            mesh.Mirrored([&] { mesh.Quad({1.45f, 0, 0}, {0.12f, 6.6f}, kUp); });
            // The end lines are 3.02 wide, which is the 2.9 between the side lines plus one line's
            // width, so the corners close.
            ForeAndAft(mesh, [&] { mesh.Quad({0, 0, 3.3f}, {3.02f, 0.12f}, kUp); });
        });
    }
}

/// The two legs on one rail, with their sill and bogies.
void Trestle(MeshBuilder& mesh) {
    mesh.Paint(kBlue).Box({0, 1.5f, 0}, {0.9f, 0.8f, 2 * kLegZ + 1.8f}, 0.08f);
    mesh.Box({0, kDeck - 1.8f, 0}, {0.9f, 0.9f, 2 * kLegZ + 0.9f}, 0.08f);
    ForeAndAft(mesh, [&] {
        // The leg spans 1.8 to 12.8. Its foot sinks into the sill, whose top is at 1.9, and its
        // head just enters the upper beam, whose underside is at 12.75.
        mesh.Paint(kBlue).TaperedBox({0, kDeck / 2 - 0.2f, kLegZ}, {0.7f, kDeck - 4, 0.7f}, {1.1f, 0.85f}, {}, 0.06f);
        WarningBeam(mesh, {0, 0.85f, kLegZ - 1.3f}, {0, 0.85f, kLegZ + 1.3f}, {1, 0.55f});
        mesh.Paint(kDark).Row({0, 0.5f, kLegZ - 0.85f}, {0, 0.5f, kLegZ + 0.85f}, 3,
                              [&] { mesh.Cylinder(-kRight * 0.25f, kRight * 0.25f, 0.38f, 12); });
    });
}

void Gantry(MeshBuilder& mesh) {
    constexpr float kEnd = PortCrane::kFarRail + 1.2f;
    for (const float x : kRails) mesh.At(kRight * x, [&] { Trestle(mesh); });
    ForeAndAft(mesh, [&] {
        // The offsets hang down from the deck, which keeps kDeck the top of the girder. They go
        // round the outline in order, because Lattice braces each corner to the next.
        const Points box{{0, 0, -0.3f}, {0, 0, 0.3f}, {0, -1.3f, 0.3f}, {0, -1.3f, -0.3f}};
        Lattice(mesh.Paint(kBlue), {-kOverhang, kDeck, kGirderZ}, {kEnd, kDeck, kGirderZ}, box, 20, 0.22f);
        // The struts rise from the legs at 10.5 to the girder's underside at 13.7. The near one
        // leans out under the overhang, the far one inwards.
        mesh.Beam({PortCrane::kNearRail, kDeck - 4.5f, kLegZ}, {-1.5f, kDeck - 1.3f, kGirderZ}, Vec2(0.3f));
        mesh.Beam({PortCrane::kFarRail, kDeck - 4.5f, kLegZ}, {kEnd - 5.5f, kDeck - 1.3f, kGirderZ}, Vec2(0.3f));
        mesh.Paint(kGrey).Block({-kOverhang, kDeck + 0.1f, kGirderZ - 0.2f}, {kEnd, kDeck + 0.16f, kGirderZ + 0.5f});
        Handrail(mesh.Paint(kYellow), {-kOverhang, kDeck, kGirderZ + 0.55f}, {kEnd, kDeck, kGirderZ + 0.55f});
    });
    for (const float x : {-kOverhang, kEnd}) {
        WarningBeam(mesh, {x, kDeck - 0.4f, -kGirderZ - 0.5f}, {x, kDeck - 0.4f, kGirderZ + 0.5f}, {0.4f, 1.2f});
    }
    // This stands outside the mirrored block, so there is one ladder, with its foot on the sill's
    // top at 1.9.
    Ladder(mesh.Paint(kYellow), {PortCrane::kFarRail, 1.9f, -kLegZ - 0.55f}, kDeck - 3);
    mesh.Paint(kPale).Box({PortCrane::kFarRail + 0.3f, 3, 0}, {1.5f, 2.2f, 4.5f}, 0.08f);
    mesh.Use(Materials::Lamp(), kOrange);
    for (const float x : kRails) ForeAndAft(mesh, [&] { mesh.Sphere({x, 2.05f, kLegZ + 0.7f}, 0.17f, 8); });
}

void Trolley(MeshBuilder& mesh) {
    mesh.Paint(kOrange).Box(kUp * 0.3f, {3.6f, 0.35f, 2 * kGirderZ + 0.3f}, 0.06f);
    mesh.Paint(kPale).Box({0.2f, 1.2f, 0.9f}, {2.8f, 1.5f, 2.2f}, 0.1f);
    mesh.Paint(kOrange).Box({0.2f, 2, 0.9f}, {3, 0.14f, 2.4f}, 0.04f);
    Drum(mesh, {0, 1, -1.2f}, 0.55f, 2);
    mesh.Paint(kOrange).Box({-2.1f, -0.4f, 0}, {0.9f, 1.6f, 0.9f});
    // The cab's roof is 2.05 above its foot, so at -1.15 here, where the orange post reaching down
    // to -1.2 meets it.
    mesh.At({-2.3f, -3.2f, 0}, Euler(0, 90, 0), [&] { Cabin(mesh, {}, kPale); });
}

void Spreader(MeshBuilder& mesh) {
    mesh.Paint(kYellow).Box(kUp * 0.4f, {1.5f, 0.6f, 3}, 0.06f);
    mesh.Mirrored([&] { mesh.Box({0.45f, 0.25f, 0}, {0.3f, 0.34f, 5.8f}); });
    ForeAndAft(mesh, [&] {
        WarningBeam(mesh, {-1.22f, 0.2f, 2.88f}, {1.22f, 0.2f, 2.88f}, {0.34f, 0.4f});
        Drum(mesh, {0, 0.9f, 1.1f}, 0.34f, 1.1f);
    });
}

void Flippers(MeshBuilder& mesh) {
    ForeAndAft(mesh, [&] { mesh.Paint(kOrange).TaperedBox({0.06f, -0.4f, 2.85f}, {0.07f, 0.9f, 0.6f}, {0.1f, 0.3f}); });
}

// The starting angle is taken from the root's heading, so the view is the same however the crane
// is turned. The aim lies 7.6 below the trolley, about halfway between the deck and the ground.
FreeLookCamera& AddCamera(SceneObject& root, SceneObject& trolley) {
    auto& camera = root.AddChild("Camera").AddComponent<FreeLookCamera>();
    camera.lookAt = trolley.GetTransform();
    camera.lookAtOffset = -kUp * 7.6f;
    camera.followRate = 4;
    camera.horizontalAxis = Engine::YawOf(root.GetTransform().Forward()) + 12;
    camera.verticalAxis = 30;
    camera.minVertical = 8;
    camera.distance = 27;
    camera.minDistance = 18;
    camera.blendSeconds = 1.2f;
    return camera;
}

}  // namespace

// Multiplies component by component, with the tier as y and the bay as z, and adds the place of
// the first slot. Slot(3, 4, 0) gives x 19.5 and z 15.
Vec3 PortCrane::Slot(int row, int bay, int tier) {
    return Vec3(8.1f, 0, -15) + Vec3(row, tier, bay) * Vec3(3.8f, ShippingContainer().size.y, 7.5f);
}

PortCrane& PortCrane::Build(SceneObject& root) {
    auto& crane = root.AddComponent<PortCrane>();
    AddPart(root, "Track", {}, Track);
    SceneObject& gantry = AddPart(root, "Gantry", -kForward * 4.0f, Gantry);
    for (const float x : kRails) AddSolid(gantry, kRight * x, {1.3f, 2, 2 * kLegZ + 2.6f});
    SceneObject& trolley = AddPart(gantry, "Trolley", {10, kDeck, 0}, Trolley);
    // Rig comes before the lines below that read the crane's claw and rope.
    crane.Rig(trolley, {.ropeSpread = {1.1f, 2.2f},
                        .footprint = {2.44f, 6.06f},
                        .height = 1,
                        .frame = Spreader,
                        .hinge = {1.24f, 0.25f, 0},
                        .jaw = Flippers,
                        .jawDepth = 0.55f});
    crane.hanger = crane.claw->AddChild("ContainerParent").GetTransform();

    // The controller sits on the gantry itself, while the trolley and the rope are handed to it as
    // references.
    auto& controller = gantry.AddComponent<PortCraneQDXController>();
    controller.freeLook = AddCamera(root, trolley);
    // AddCamera has already set the angle, so this range is centred on it: 7 to 17 for a crane
    // with a heading of 0.
    controller.minAngle = controller.freeLook->horizontalAxis - 5;
    controller.maxAngle = controller.freeLook->horizontalAxis + 5;
    controller.slidingBody = trolley.GetTransform();
    controller.rope = crane.rope;
    controller.craneMoveSpeed = 3.4f;
    controller.slidingSpeed = 3.2f;
    controller.ropeMovementSpeed = 3.2f;
    controller.craneLeftMoveLimit = -kTravel;
    controller.craneRightMoveLimit = kTravel;
    // The trolley's platform is 3.6 long, so here it ends at -3.6, still within the girders' end
    // at -4. The far limit comes to 20.1, just past the last row's centre.
    controller.slidingBodyNearLimit = -1.8f;
    controller.slidingBodyFarLimit = Slot(kRows - 1, 0, 0).x + 0.6f;
    controller.ropeUpLimit = kShortestRope + 0.8f;
    // A starting value, which LimitRope can replace.
    controller.ropeDownLimit = kDeck - 1.6f;
    controller.craneSoundLoop = AddLoop(trolley, Sound::WinchLoop);
    controller.craneMovingSoundLoop = AddLoop(trolley, Sound::CraneMotorLoop);
    crane.controller = controller;
    return crane;
}

// Puts the same offset on the cargo and on the hanger under the claw. The crane has one hanger, so
// it stands at the offset of the latest call.
Component& PortCrane::MakePickable(Cargo& cargo, const Vec3& offset) {
    hanger->SetLocalPosition(offset);
    auto& pickable = cargo.Owner().AddComponent<PortCraneQDXPickable>();
    pickable.objNameToCheckWhenPickup = kClaw;
    pickable.objNameToCheckWhenDroped = kLanding;
    pickable.posSetWhenDroped = offset;
    return pickable;
}

}  // namespace Vrell::Content
