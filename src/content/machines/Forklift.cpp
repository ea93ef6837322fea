/*
 * Builds a forklift out of meshes, wheels, sounds and a controller, and supplies what Lifter needs
 * to move loads with it. Build hangs the carriage, with its forks and claw, on the root and hands
 * its transform to the ForkliftController. Lifter calls GripOf and MakePickable when a move
 * begins, and watches the load from then on. OnLateFrame keeps the inner mast in step with the
 * carriage. The body is laid out in metres from the root, with the ground at height 0 and the
 * forks towards +Z.
 */
#include "content/machines/Forklift.h"

#include "content/machines/Steelwork.h"
#include "content/props/Materials.h"
#include "content/trucks/Drivable.h"
#include "content/trucks/VehicleEffects.h"
#include "engine/vehicle/PlayerCamera.h"
#include "engine/vehicle/VehicleSounds.h"
#include "game/machines/Loads.h"

using namespace Engine;
using namespace Vrell::Content::Steelwork;

namespace Vrell::Content {
namespace {

constexpr Color kPaint = Color::Hex(0xF28A16);
constexpr float kMastZ = 1.45f;
constexpr float kMastHeight = 2.7f;
// Forklift::OnLateFrame also takes it as the height at which the inner mast is fully down.
constexpr float kForkHeight = 0.1f;  // When lowered, which is where they pass into a pallet.
constexpr float kRoof = 2.35f;

// Seat and figure are drawn into the body's mesh, so they have no object of their own and cannot
// move apart from it.
void Driver(MeshBuilder& mesh) {
    mesh.Paint(kDark).Box({0, 1.2f, -0.3f}, {0.56f, 0.14f, 0.52f}, 0.04f);
    mesh.Box({0, 1.52f, -0.56f}, {0.54f, 0.6f, 0.12f}, 0.04f);
    mesh.Paint(Color::Hex(0xC9E626)).TaperedBox({0, 1.55f, -0.36f}, {0.4f, 0.56f, 0.26f}, {0.48f, 0.24f}, {}, 0.05f);
    mesh.Paint(Color::Hex(0x27406B)).Mirrored([&] {
        mesh.Tube({{0.11f, 1.32f, -0.3f}, {0.15f, 1.32f, 0.15f}, {0.15f, 0.82f, 0.32f}}, 0.085f);
        mesh.Tube({{0.26f, 1.74f, -0.34f}, {0.28f, 1.52f, -0.05f}, {0.16f, 1.56f, 0.24f}}, 0.055f);
    });
    mesh.Paint(Color::Hex(0xD9A47E)).Sphere({0, 1.96f, -0.34f}, 0.125f);
    mesh.Paint(kPale).Lathe({0, 1.99f, -0.34f}, kUp, {{0, 0}, {0.17f, 0}, {0.135f, 0.04f}, {0.1f, 0.12f}, {0, 0.15f}});
}

void OverheadGuard(MeshBuilder& mesh) {
    mesh.Paint(kDark).Mirrored([&] {
        mesh.Tube({{0.6f, 0.9f, 0.85f},
                   {0.6f, kRoof - 0.2f, 0.6f},
                   {0.6f, kRoof, 0.4f},
                   {0.6f, kRoof, -0.7f},
                   {0.6f, kRoof - 0.15f, -0.85f},
                   {0.6f, 1.2f, -0.9f}},
                  0.05f);
    });
    // The bars are 1.2 wide, so their ends meet the tubes at 0.6 on either side.
    mesh.Row({0, kRoof, -0.7f}, {0, kRoof, 0.4f}, 5, [&] { mesh.Box({}, {1.2f, 0.05f, 0.07f}); });
}

void Body(MeshBuilder& mesh) {
    // Each pair is Z, then height. The dip to 0.72 between Z 0.05 and 0.5 makes room for the
    // driver's feet.
    const Outline side{{1.15f, 0.3f},  {1.15f, 0.95f},  {0.8f, 1.2f},   {0.6f, 1.2f}, {0.5f, 0.72f},
                       {0.05f, 0.72f}, {-0.05f, 1.12f}, {-1.1f, 1.12f}, {-1.1f, 0.3f}};
    mesh.Use(Materials::Gloss(), kPaint).Extrude(side, Axis::X, -0.52f, 0.52f, 0.04f);
    mesh.Block({-0.76f, 0.78f, -1.15f}, {0.76f, 1.12f, -0.05f}, 0.06f);
    mesh.Block({-0.76f, 0.3f, -0.6f}, {0.76f, 0.8f, 0.3f}, 0.05f);
    mesh.Mirrored([&] { mesh.Block({0.5f, 0.93f, 0.4f}, {0.86f, 1, 1.25f}, 0.025f); });

    mesh.Use(Materials::Matte(), kDark.Shaded(1.5f)).Block({-0.78f, 0.76f, -1.7f}, {0.78f, 1.3f, -1}, 0.16f);
    mesh.Block({-0.5f, 0.3f, -1.66f}, {0.5f, 0.9f, -1}, 0.1f);
    WarningBeam(mesh, {-0.62f, 0.62f, -1.66f}, {0.62f, 0.62f, -1.66f}, {0.1f, 0.2f});
    mesh.Paint(kPale).Cylinder({-0.45f, 1.48f, -1.25f}, {0.45f, 1.48f, -1.25f}, 0.19f, 12, 0.08f);
    mesh.Paint(kDark).Beam({0, 1.1f, 0.6f}, {0, 1.52f, 0.3f}, Vec2(0.07f));
    mesh.Cylinder({0, 1.52f, 0.3f}, {0, 1.55f, 0.28f}, 0.19f, 12);
    OverheadGuard(mesh);
    Driver(mesh);

    // The outer rails belong to the body because they stay still. Their inner faces, 0.42 from the
    // middle, meet the outer faces of the rails in InnerMast, which slide between them, so change
    // both widths together.
    mesh.Paint(kDark).Mirrored([&] {
        mesh.Block({0.42f, 0.15f, kMastZ - 0.1f}, {0.54f, kMastHeight, kMastZ + 0.08f});
    });
    mesh.Box({0, kMastHeight - 0.05f, kMastZ - 0.1f}, {1.08f, 0.12f, 0.08f});
    mesh.Paint(kGrey).Mirrored([&] { mesh.Cylinder({0.48f, 1, 0.95f}, {0.48f, 1.25f, kMastZ}, 0.045f, 6); });

    mesh.Use(Materials::Lamp(), kYellow).Cylinder({0.45f, kRoof, -0.7f}, {0.45f, kRoof + 0.2f, -0.7f}, 0.08f, 8, 0.03f);
    mesh.Mirrored([&] {
        mesh.Paint(Color::Hex(0xFFF1D0)).Box({0.68f, 2, 0.7f}, {0.16f, 0.13f, 0.08f});
        mesh.Paint(Color::Hex(0xD2261E)).Box({0.48f, 1.05f, -1.7f}, {0.2f, 0.1f, 0.04f});
    });
}

// Drawn about its own origin, which Build places at kMastZ. At the top of the lift it has risen
// 1.1, so its feet are at 1.3 and still well inside the outer rails, which end at 2.7.
void InnerMast(MeshBuilder& mesh) {
    mesh.Paint(kGrey).Mirrored([&] {
        mesh.Block({0.33f, 0.2f, -0.06f}, {0.42f, kMastHeight, 0.06f});
        mesh.Cylinder({0.24f, 0.2f, -0.05f}, {0.24f, kMastHeight, -0.05f}, 0.025f, 6);
    });
    mesh.Box(kUp * kMastHeight, {0.84f, 0.1f, 0.14f});
}

void Carriage(MeshBuilder& mesh) {
    mesh.Paint(kDark).Row(kUp * 0.2f, kUp * 1.15f, 3, [&] { mesh.Box({}, {1.3f, 0.08f, 0.07f}); });
    mesh.Row({-0.62f, 0.68f, 0}, {0.62f, 0.68f, 0}, 5, [&] { mesh.Box({}, {0.05f, 0.95f, 0.05f}); });
    // Pairs of Z and height, from the carriage. With the carriage lowered to 0.1 the blades lie
    // between 0.06 and 0.14 above the ground, under a pallet's boards, which begin at 0.16.
    // Across, they span 0.28 to 0.46, which fits between a 1.5 wide pallet's runners, at 0.07 and
    // 0.61.
    const Outline fork{{0.04f, 0.7f}, {0.11f, 0.7f}, {0.12f, 0.04f}, {1.85f, 0}, {1.85f, -0.02f}, {0.04f, -0.04f}};
    mesh.Paint(kYellow).Mirrored([&] { mesh.Extrude(fork, Axis::X, 0.28f, 0.46f); });
}

// The height of the centre doubles as the radius, so the tyre just touches the ground at 0. The
// tyre is a child of the hub and turns with it when the hub is steered.
WheelModel AddWheel(SceneObject& root, const Vec3& centre, bool isRear) {
    const float radius = centre.y;
    SceneObject& hub = root.AddChild("Hub", centre);
    SceneObject& tyre = AddPart(hub, "Wheel", {}, [&](MeshBuilder& mesh) {
        mesh.Paint(kDark.Shaded(0.8f)).Cylinder(-kRight * 0.16f, kRight * 0.16f, radius, 16, 0.06f);
        mesh.Paint(kPale).Cylinder(-kRight * 0.17f, kRight * 0.17f, radius * 0.55f, 12, 0.02f);
        // At 0.37 the spokes are wider than the tyre and the pale disc, 0.32 and 0.34, so their
        // ends show on both faces.
        mesh.Paint(kDark).Around(kRight, 5, [&] { mesh.Box(kUp * radius * 0.3f, {0.37f, 0.05f, 0.05f}); });
    });
    return {.hub = hub.GetTransform(),
            .wheel = tyre.GetTransform(),
            .centre = centre,
            .radius = radius,
            .steered = isRear,
            .driven = !isRear};
}

// The wheels must be in the model before AddChassis receives it. The front pair is larger and
// driven, the rear pair steers.
CarController& AddRunningGear(SceneObject& root) {
    VehicleModel model;
    for (const float side : {-1.0f, 1.0f}) {
        model.wheels.push_back(AddWheel(root, {0.7f * side, 0.44f, 0.85f}, false));
        model.wheels.push_back(AddWheel(root, {0.66f * side, 0.36f, -1.05f}, true));
    }
    // The forks have no collider, so that they cannot jam in a pallet or under a deck.
    model.colliders = {ModelBox::Between({-0.85f, 0.25f, -1.7f}, {0.85f, kRoof, kMastZ + 0.15f})};
    // The bounds reach down to the ground, whereas the collider starts at 0.25, which leaves the
    // wheels to meet the ground.
    model.bounds = ModelBox::Between({-0.85f, 0, -1.7f}, {0.85f, kRoof, kMastZ});
    AddChassis(root, model, 4500, {0, 0.45f, -0.1f});
    Effects::GroundShade(root, model.bounds);
    root.Require<VehicleOutline>().eyePoint = {0, 2, 0};

    auto& car = root.AddComponent<CarController>();
    car.engineTorque = 1400;
    car.maxSpeed = 17;
    car.maxReverseSpeed = 12;
    car.gearCount = 1;
    car.brakeForce = 28'000;
    car.maxSteerAngle = 42;
    car.steerSpeed = 140;

    auto& sounds = root.AddComponent<VehicleSounds>();
    sounds.idleLoop = Clip(Sound::EngineIdleLoop);
    sounds.loadLoop = Clip(Sound::EngineLoadLoop);
    sounds.reversingLoop = Clip(Sound::ReverseBeeperLoop);
    sounds.starter = Clip(Sound::Starter);
    // One clip serves for both strengths of impact.
    sounds.lightImpact = sounds.heavyImpact = Clip(Sound::LightImpact);
    sounds.idlePitch = 1.2f;
    sounds.topPitch = 2.8f;
    sounds.volume = 0.7f;
    return car;
}

}  // namespace

Forklift& Forklift::Build(SceneObject& root) {
    auto& forklift = root.AddComponent<Forklift>();
    AddPart(root, "Body", {}, Body);
    forklift.car = AddRunningGear(root);
    forklift.innerMast = AddPart(root, "Inner mast", kForward * kMastZ, InnerMast).GetTransform();
    SceneObject& carriage = AddPart(root, "Carriage", {0, kForkHeight, kMastZ + 0.12f}, Carriage);
    // The claw rides on the carriage, so a load attached to it rises with the forks. A pallet 1.8
    // long, centred on the claw at 1.08, has its near edge at 0.18, just clear of the fork shanks,
    // which reach 0.12.
    forklift.AddClaw(carriage, kForward * 1.08f);
    SoundWhileMoving(carriage, Sound::HydraulicLoop);

    // From above and a little to one side, or the mast would hide the forks.
    auto& view = root.AddComponent<VehicleCameraConfig>();
    view.tpsDistance = 6.5f;
    view.tpsHeight = 6.5f;
    view.tpsPitchAngle = 8;
    view.tpsYawAngle = 22;

    auto& controller = root.AddComponent<ForkliftController>();
    controller.forks = carriage.GetTransform();
    controller.operationSpeed = 0.95f / 60;
    // The same height at which the carriage was placed above, so it starts at its lower limit.
    controller.forkLowerLimit = kForkHeight;
    controller.forkUpperLimit = 2.3f;
    forklift.controller = controller;
    return forklift;
}

// The box is centred at the height of the lowered claw, and so does not depend on the load. It is
// 1 m deep, so the claw's centre may be up to half a metre short of the load's middle or beyond
// it, and its touch sphere reaches a little further.
std::pair<Vec3, Vec3> Forklift::GripOf(const Cargo& /*cargo*/) const {
    return {kUp * kForkHeight, {1.9f, 0.26f, 1}};
}

// One offset serves both ends, because Lifter puts the landing at the same point of the berth as
// the grip has on the load. Here it is 0.1 downwards, so a load on the lowered claw has its origin
// at ground level. Lifter removes the component once the load is down.
Component& Forklift::MakePickable(Cargo& cargo, const Vec3& offset) {
    auto& pickable = cargo.Owner().AddComponent<ForkliftPickup>();
    pickable.tagOfClaw = kClaw;
    pickable.tagOfDestination = kLanding;
    pickable.offsetPickup = pickable.offsetDrop = offset;
    return pickable;
}

// The inner mast rises half as far as the forks: with the carriage at 1.3 it is 0.6 up. At the
// upper limit of 2.3 its top is at 3.8, still above the carriage.
void Forklift::OnLateFrame() {
    innerMast->SetLocalPosition({0, (controller->forks->LocalPosition().y - kForkHeight) / 2, kMastZ});
}

}  // namespace Vrell::Content
