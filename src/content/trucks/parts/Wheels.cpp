/*
 * Adds the two wheels of an axle to a scene and records them in the vehicle's model. Tyres and
 * calipers are built once for each variant, cached, and scaled to the axle's radius. Under each
 * hub, the tyre and rim belong to a wheel object while the caliper hangs on the hub itself, so
 * turning the wheel leaves the caliper where it is.
 */
#include "content/trucks/parts/Wheels.h"

#include <fmt/format.h>

#include "content/props/Materials.h"
#include "content/trucks/parts/Bodywork.h"
#include "content/trucks/parts/Rims.h"
#include "engine/scene/Resources.h"

using namespace Engine;
using namespace Vrell::Content::VehicleColors;

namespace Vrell::Content {
namespace {

constexpr float kModelRadius = 0.52f;  ///< Tyres and rims are modelled at this size, and scaled.
constexpr float kSingleWidth = 0.36f;
constexpr float kTwinWidth = 0.64f;
constexpr int kTyreSides = 20;

/// About the X axis, between two places on it.
void AddTyre(MeshBuilder& mesh, float from, float to, bool knobbly) {
    // A knobbly tyre has its tread at 0.49, and the blocks bring it back to the full 0.52.
    const float tread = knobbly ? kModelRadius - 0.03f : kModelRadius;
    const float wall = tread - 0.07f;
    const float middle = (from + to) / 2;
    mesh.Paint(kRubber.Shaded(1.15f));
    mesh.Lathe({}, kRight, {{0.25f, from}, {tread, from + 0.05f}}, kTyreSides);
    mesh.Lathe({}, kRight, {{tread, to - 0.05f}, {wall, to}, {kRimRadius - 0.01f, to - 0.02f}}, kTyreSides);
    mesh.Paint(kRubber.Shaded(0.85f)).Lathe({}, kRight, {{tread, from + 0.05f}, {tread, to - 0.05f}}, kTyreSides);
    if (!knobbly) return;
    mesh.Paint(kRubber).Around(kRight, 10, [&] {
        mesh.Block({from + 0.005f, wall, -0.06f}, {middle, kModelRadius, 0.06f});
        // There are 10 blocks to a turn, 36 degrees apart, so 18 degrees puts the outer row midway
        // between the inner ones.
        mesh.At({}, Euler(18, 0, 0), [&] { mesh.Block({middle, wall, -0.06f}, {to - 0.005f, kModelRadius, 0.06f}); });
    });
}

/// For the right side.
std::shared_ptr<Mesh> TyreMesh(bool twin, bool knobbly) {
    // The key has to name everything that changes the shape, or one variant would be handed the
    // mesh of another.
    return Resources::Cached(fmt::format("Meshes/Tyre {} {}", twin, knobbly), [&] {
        MeshBuilder mesh;
        const float outer = (twin ? kTwinWidth : kSingleWidth) / 2;
        // Twin tyres run from 0.015 to 0.32 and from -0.32 to -0.015, with a gap of 0.03; a single
        // one runs from -0.18 to 0.18.
        AddTyre(mesh, twin ? 0.015f : -outer, outer, knobbly);
        if (twin) AddTyre(mesh, -outer, -0.015f, knobbly);
        const float hubFace = outer - kRimDepth;
        mesh.Paint(kShadow).Cylinder({0.03f - outer, 0, 0}, {hubFace, 0, 0}, kRimRadius, 8);
        mesh.Paint(kSteel.Shaded(0.6f)).Polygon(Section(Circle(0.24f, 14), Axis::X, hubFace + 0.012f), kRight);
        return mesh.Build();
    });
}

std::shared_ptr<Mesh> CaliperMesh() {
    return Resources::Cached("Meshes/Caliper", [] {
        Bodywork caliper;
        // The angles are centred on 90, so the caliper is modelled at the top of the wheel and
        // turned into place later.
        caliper.Mudguard({kSingleWidth / 2 - kRimDepth + 0.04f, 0, 0}, 0.17f, 0.06f, 48, 132, 0.11f);
        return caliper.mesh.Build();
    });
}

WheelModel AddWheel(SceneObject& root, const AxleDesign& axle, float side) {
    WheelModel model{.centre = {side * (axle.twinTyres ? kTwinWheelX : kSingleWheelX), axle.radius, axle.z},
                     .radius = axle.radius,
                     .width = axle.twinTyres ? kTwinWidth : kSingleWidth,
                     .steered = axle.steered,
                     .driven = axle.driven};
    // The width isn't scaled, so it keeps matching model.width whatever the radius.
    const Vec3 scale{1, axle.radius / kModelRadius, axle.radius / kModelRadius};
    const Quat facing = Euler(0, side < 0 ? 180 : 0, 0);
    const auto add = [&](SceneObject& parent, const char* name, float x, const Quat& rotation) -> SceneObject& {
        SceneObject& part = parent.AddChild(name, {side * x, 0, 0}, rotation);
        part.GetTransform().SetLocalScale(scale);
        return part;
    };

    SceneObject& hub = root.AddChild("Hub", model.centre);
    SceneObject& wheel = hub.AddChild("Wheel");
    model.hub = hub.GetTransform();
    model.wheel = wheel.GetTransform();
    MeshRenderer::Add(add(wheel, "Tyre", 0, facing), TyreMesh(axle.twinTyres, axle.knobbly), Materials::Matte());
    // The tyre is turned round for the left side, but the rim has a mesh for each side and keeps
    // its rotation.
    model.rim = MeshRenderer::Add(add(wheel, "Rim", model.width / 2, {}), PlainRimMesh(side < 0), axle.rimMaterial);
    model.rim->castShadows = false;
    if (axle.caliperMaterial) {
        // Facing applies first and the tilt second, so the caliper tips the same way along the
        // truck on both sides.
        const Quat trailing = Euler(-55, 0, 0) * facing;
        MeshRenderer::Add(add(hub, "Caliper", 0, trailing), CaliperMesh(), axle.caliperMaterial).castShadows = false;
    }
    return model;
}

}  // namespace

void AddAxle(SceneObject& root, VehicleModel& model, const AxleDesign& axle) {
    // Left is added before right, so each axle takes two neighbouring entries in that order.
    for (const float side : {-1.0f, 1.0f}) model.wheels.push_back(AddWheel(root, axle, side));
}

}  // namespace Vrell::Content
