/*
 * Rebuilds a line renderer's points from a list of transforms on each call, so an empty list
 * blanks the line.
 */
#include "game/world/guidance/MinimapCheckpointPathRenderer.h"

#include "game/utility/FirstInstance.h"

using namespace Engine;

namespace Vrell::LevelArchitecture {

void MinimapCheckpointPathRenderer::OnCreate() {
    if (!Utils::ClaimInstance(instance, *this)) return;
    if (!lineRenderer) lineRenderer = Owner().GetComponentInChildren<LineRenderer>();
}

void MinimapCheckpointPathRenderer::UpdatePath(const std::vector<Ref<Transform>>& path) {
    if (!lineRenderer) return;
    lineRenderer->positions.clear();
    for (const Transform* stop : path) {
        // An empty entry is left out, and its neighbours are then joined directly.
        if (!stop) continue;
        Vec3 point = stop->Position();
        point.y = useFixedY ? fixedYValue : point.y + yOffset;
        lineRenderer->positions.push_back(point);
    }
}

}  // namespace Vrell::LevelArchitecture
