/*
 * Rebuilds a flat ribbon mesh in each frame from the steering of the vehicle that the attach
 * component names, and hides the ribbon when there is none. `OnCreate` has to run first, as it
 * makes the mesh that `UpdateLine` fills.
 */
#include "game/vehicles/DirectionGuidingLineRenderer.h"

#include "engine/render/MeshRenderer.h"
#include "engine/vehicle/CarController.h"
#include "game/cameras/AutoAttach.h"

using namespace Engine;

namespace Vrell {
namespace {

constexpr int kRenderQueue = 3500;
constexpr float kLift = 0.1f;

}  // namespace

void DirectionGuidingLineRenderer::UpdateLine(float steer) {
    // Never below 1, so that `share` cannot divide by zero. With 10 segments it is 9.
    const int last = std::max(segments, 2) - 1;
    const float width = baseWidth + (widthAffectsWithSteer ? std::abs(steer) * steerWidthBoost : 0);
    const auto share = [last](int section) { return static_cast<float>(section) / static_cast<float>(last); };
    const auto centre = [&](int section) {
        const float t = share(section);
        // The square makes the ribbon leave the vehicle straight and bend later: by default at
        // full lock it is 0.75 aside at t = 0.5 and 3 at the end.
        return Vec3{maxSideOffset * steer * t * t, kLift, lineLength * t};
    };

    Mesh& mesh = *meshRenderer->mesh;
    mesh.vertices.clear();
    mesh.indices.clear();
    for (int section = 0; section <= last; ++section) {
        // The last section has no successor, so it takes the direction of the piece before it.
        const int from = std::min(section, last - 1);
        const Vec3 side = Normalized(glm::cross(kUp, Normalized(centre(from + 1) - centre(from))));
        const float t = share(section);
        const Vec3 halfWidth = side * width * (0.6f + 0.4f * t) / 2.0f;
        mesh.vertices.push_back({.position = centre(section) - halfWidth, .uv = {0, t}});
        mesh.vertices.push_back({.position = centre(section) + halfWidth, .uv = {1, t}});
        if (section == last) break;
        const auto left = static_cast<std::uint32_t>(2 * section);
        // Two triangles join this section to the next: section 3 has left = 6 and gives 6, 8, 7
        // and 7, 8, 9.
        mesh.indices.insert(mesh.indices.end(), {left, left + 2, left + 1, left + 1, left + 2, left + 3});
    }
    mesh.Changed();
}

void DirectionGuidingLineRenderer::OnCreate() {
    meshRenderer = Require<MeshRenderer>();
    meshRenderer->castShadows = false;
    meshRenderer->mesh = std::make_shared<Mesh>();
    if (material) material->renderQueue = kRenderQueue;
}

void DirectionGuidingLineRenderer::OnFrame() {
    const auto* attach = GetComponent<LevelArchitecture::AutoAttachToPlayerVehicle>();
    vehicleController = attach ? attach->vehicleController : nullptr;
    meshRenderer->SetEnabled(vehicleController != nullptr);
    if (!vehicleController) return;
    UpdateLine(vehicleController->SteerInput() * static_cast<float>(vehicleController->Direction()));
    GetTransform().SetLocalRotation(vehicleController->IsReversing() ? Rotation : Quat{});
}

}  // namespace Vrell
