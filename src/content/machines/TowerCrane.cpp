/*
 * Builds a tower crane as a fixed mast, a bearing that turns, a jib on the bearing and a trolley
 * on the jib, so each movement carries whatever hangs further down the chain. Build creates these
 * parts, rigs the trolley with a rope and a grab, and then hands bearing, trolley, rope and camera
 * to one controller on the root. The movement sounds are not wired to the controller, as they
 * watch the parts themselves. LimitRope needs the controller that Build stores at its end.
 */
#include "content/machines/TowerCrane.h"

#include "content/machines/Steelwork.h"
#include "content/props/Materials.h"
#include "game/machines/Loads.h"

using namespace Engine;
using namespace Vrell::Content::Steelwork;

namespace Vrell::Content {
namespace {

constexpr float kMastHeight = 14;
constexpr float kJibLength = 23;
constexpr float kJibFloor = 1.9f;  // Above the top of the mast.
constexpr float kTail = 8;
constexpr Color kRed = Color::Hex(0xD2382C);

// A flat section for upright lattices, with its corners in order round the square as Lattice
// expects.
Points Square(float side) {
    const float half = side / 2;
    return {{-half, 0, -half}, {half, 0, -half}, {half, 0, half}, {-half, 0, half}};
}

void Mast(MeshBuilder& mesh) {
    mesh.Paint(kConcrete.Shaded(0.85f)).Box(kUp * 0.15f, {5.2f, 0.3f, 5.2f}, 0.06f);
    mesh.Around(kUp, 4, [&] {
        // The braces meet the mast at 0.75, half the side of its square section. The paint is set
        // on each quarter turn because WarningBeam leaves its own behind.
        mesh.Paint(kYellow).Beam({2.1f, 0.4f, 2.1f}, {0.75f, 4, 0.75f}, Vec2(0.18f));
        // Each beam starts at the corner but stops at 2.1, just short of the next side's beam, so
        // the four close the square without crossing.
        WarningBeam(mesh, {-2.3f, 0.45f, 2.3f}, {2.1f, 0.45f, 2.3f}, Vec2(0.3f));
    });
    mesh.Paint(kConcrete).Mirrored([&] {
        // The blocks are 0.5 high and 0.5 apart, so they stack without gaps from the slab's top at
        // 0.3 up to 1.8.
        mesh.Row({1.45f, 0.55f, 0}, {1.45f, 1.55f, 0}, 3, [&] { mesh.Box({}, {1.1f, 0.5f, 2.8f}, 0.06f); });
    });
    Lattice(mesh.Paint(kYellow), kUp * 0.3f, kUp * kMastHeight, Square(1.5f), 10, 0.17f);
    Ladder(mesh.Paint(kGrey), {0, 0.3f, -0.4f}, kMastHeight - 0.3f);
}

void CounterJib(MeshBuilder& mesh) {
    mesh.Paint(kGrey).Block({-0.7f, -0.05f, -kTail}, {0.7f, 0.05f, -0.7f});
    mesh.Paint(kYellow).Mirrored([&] {
        mesh.Beam({0.7f, -0.1f, 0}, {0.7f, -0.1f, -kTail}, {0.16f, 0.34f});
        Handrail(mesh, {0.72f, 0, -1}, {0.72f, 0, 2 - kTail});
    });
    // The weights stand 0.6 apart and are 0.55 thick, which leaves a narrow gap between them. The
    // handrails end at -6, before the first weight begins.
    mesh.Paint(kConcrete).Row({0, -0.3f, 0.3f - kTail}, {0, -0.3f, 1.5f - kTail}, 3, [&] {
        mesh.Box({}, {1.25f, 2.6f, 0.55f}, 0.06f);
    });
    Drum(mesh, {0, 0.55f, -4.2f}, 0.5f, 0.9f);
    mesh.Paint(kRed).Box({0, 0.5f, -5.3f}, {1, 0.9f, 0.8f}, 0.06f);
}

// Everything that turns with the jib in one mesh, with y counted from the top of the mast. Only
// the jib and the counter-jib are drawn relative to kJibFloor.
void Upperworks(MeshBuilder& mesh) {
    const Vec3 peak{0, kJibFloor + 4.6f, 0};
    mesh.Paint(kDark).Cylinder({}, kUp * 0.45f, 1.25f, 16, 0.06f);
    Lattice(mesh.Paint(kYellow), kUp * 0.45f, kUp * kJibFloor, Square(1.4f), 1, 0.2f);
    mesh.Around(kUp, 4, [&] {
        mesh.Beam({0.7f, kJibFloor, 0.7f}, peak, Vec2(0.15f));
        // The ring at 1.8 lies about 0.39 of the way up to the peak, where the corner posts have
        // closed in from 0.7 to roughly 0.42.
        mesh.Beam({0.7f, kJibFloor, 0.7f}, {-0.42f, kJibFloor + 1.8f, 0.42f}, Vec2(0.08f));
        mesh.Beam({0.42f, kJibFloor + 1.8f, 0.42f}, {-0.42f, kJibFloor + 1.8f, 0.42f}, Vec2(0.08f));
    });
    Cabin(mesh, {-1.6f, -0.1f, 0.5f}, kPale);
    mesh.At(kUp * kJibFloor, [&] {
        const Points triangle{{-0.6f, 0, 0}, {0.6f, 0, 0}, {0, 1.15f, 0}};
        Lattice(mesh.Paint(kYellow), kForward * 0.7f, kForward * (kJibLength - 2.4f), triangle, 18, 0.13f);
        // The red tip continues the same triangle from where the yellow part ends at 20.6, so the
        // chords run on in line.
        Lattice(mesh.Paint(kRed), kForward * (kJibLength - 2.4f), kForward * kJibLength, triangle, 2, 0.13f);
        CounterJib(mesh);
    });
    mesh.Paint(kDark);
    // The anchors are given from the jib's floor: two on the upper chord, at 1.15, and two on the
    // side beams of the counter-jib. The peak is already measured from the mast, so only the
    // anchors are raised.
    for (const Vec3& anchor : {Vec3(0, 1.15f, 8), Vec3(0, 1.15f, 17), Vec3(0.7f, 0, -6), Vec3(-0.7f, 0, -6)})
        mesh.Beam(peak, anchor + kUp * kJibFloor, Vec2(0.06f));
    mesh.Use(Materials::Lamp(), kRed).Sphere(peak + kUp * 0.15f, 0.2f, 8);
}

void Trolley(MeshBuilder& mesh) {
    mesh.Paint(kRed).Box(kUp * 0.1f, {1.5f, 0.22f, 1.3f}, 0.04f);
    mesh.Paint(kDark).Mirrored([&] {
        // With the trolley 0.35 below the jib's floor, the wheels come level with the lower chords
        // and just outside them.
        mesh.Row({0.66f, 0.38f, -0.45f}, {0.66f, 0.38f, 0.45f}, 2, [&] { mesh.Cylinder({}, kRight * 0.12f, 0.2f); });
    });
}

void GrabFrame(MeshBuilder& mesh) {
    Drum(mesh, kUp * 1.05f, 0.32f, 0.3f);
    mesh.Paint(kRed).TaperedBox(kUp * 0.7f, {0.3f, 0.5f, 0.3f}, {0.55f, 0.6f}, {}, 0.04f);
    WarningBeam(mesh, {0, 0.3f, -0.9f}, {0, 0.3f, 0.9f}, Vec2(0.3f));
    mesh.Paint(kYellow).Row({0, 0.2f, -0.55f}, {0, 0.2f, 0.55f}, 2, [&] { mesh.Box({}, {1.9f, 0.2f, 0.2f}, 0.03f); });
}

void GrabJaw(MeshBuilder& mesh) {
    const Outline tine{{-0.1f, 0.1f}, {0.14f, 0.1f}, {0.28f, -0.4f}, {0.16f, -0.95f}, {-0.1f, -1.1f}, {0.07f, -0.5f}};
    // The two tines stand at the same 0.55 from the middle as the cross bars of the grab's frame.
    mesh.Paint(kRed).Row({0, 0, -0.55f}, {0, 0, 0.55f}, 2, [&] { mesh.Extrude(tine, Axis::Z, -0.08f, 0.08f); });
    mesh.Paint(kGrey).Cylinder({0, 0, -0.7f}, {0, 0, 0.7f}, 0.06f, 6);
}

}  // namespace

TowerCrane& TowerCrane::Build(SceneObject& root) {
    auto& crane = root.AddComponent<TowerCrane>();
    AddPart(root, "Mast", {}, Mast);
    // The height of 1.8 matches the top of the ballast.
    AddSolid(root, {}, {5, 1.8f, 5});

    // The controller turns its body about Z, so that points down, and the jib is turned back upright on it.
    SceneObject& bearing = root.AddChild("Bearing", kUp * kMastHeight, Euler(90, 0, 0));
    SceneObject& jib = AddPart(bearing, "Jib", {}, Upperworks);
    // The two turns cancel out, so while the bearing is at rest the jib's axes match the root's,
    // and the trolley's local z is its distance from the mast. AddPart takes no rotation, so it is
    // set afterwards.
    jib.GetTransform().SetLocalEulerAngles({-90, 0, 0});
    SceneObject& trolley = AddPart(jib, "Trolley", {0, kJibFloor - 0.35f, 10}, Trolley);
    crane.Rig(trolley, {.ropeSpread = {0.2f, 0.45f},
                        .footprint = {2, 1.8f},
                        .height = 1.1f,
                        .frame = GrabFrame,
                        .hinge = {0.88f, 0.2f, 0},
                        .jaw = GrabJaw,
                        .jawDepth = 0.85f});
    // This watches the bearing because the jib never moves against it. The trolley uses the same
    // clip at a higher pitch, which tells the two movements apart.
    SoundWhileMoving(bearing, Sound::CraneMotorLoop);
    SoundWhileMoving(trolley, Sound::CraneMotorLoop, 1.5f);
    SoundWhileMoving(crane.rope->Owner(), Sound::WinchLoop);

    auto& camera = root.AddChild("Camera").AddComponent<VirtualCamera>();
    camera.follow = camera.lookAt = trolley.GetTransform();
    // Ahead of the mast for most of the trolley's run, or that would hide the loads.
    camera.followOffset = {3.5f, 0.5f, -10.5f};
    // The trolley runs at 15.55, so the camera aims at a height of about 8, between the jib and
    // the ground.
    camera.lookAtOffset = -kUp * 7.5f;
    camera.followRate = 6;
    camera.fieldOfView = 68;
    camera.blendSeconds = 1.2f;

    auto& controller = root.AddComponent<staticCraneController>();
    controller.toUseCamera = camera;
    controller.rotationBody = bearing.GetTransform();
    controller.slidingBody = trolley.GetTransform();
    controller.rope = crane.rope;
    controller.rotationSpeed = 14;
    controller.slidingSpeed = 3;
    controller.ropeMovementSpeed = 3.5f;
    controller.slidingBodyNearLimit = 5;
    // This stops the trolley at 22, one short of the jib's tip. Both limits count from the mast,
    // and its start at 10 lies between them.
    controller.slidingBodyFarLimit = kJibLength - 1;
    controller.ropeUpLimit = kShortestRope;
    // Gives 13.5 until LimitRope sets another length.
    controller.ropeDownLimit = kMastHeight - 0.5f;
    crane.controller = controller;
    return crane;
}

// Sets up the cargo alone and changes nothing on the crane, so the order of calls for several
// loads does not matter.
Component& TowerCrane::MakePickable(Cargo& cargo, const Vec3& offset) {
    auto& pickable = cargo.Owner().AddComponent<CranePickable>();
    pickable.tagOfClaw = kClaw;
    pickable.tagOfDestination = kLanding;
    pickable.OffsetPlacement = offset;
    pickable.useTransform = true;
    return pickable;
}

}  // namespace Vrell::Content
