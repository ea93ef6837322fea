/*
 * Resolves pairs of transforms and passes them to the shared `MissionWaypointArrow`, which does
 * the drawing. The line is looked up on each call and not kept. An end that resolves to null
 * leaves the line as it was.
 */
#include "game/world/guidance/StandaloneWaypointArrow.h"

#include "engine/core/Log.h"
#include "game/world/guidance/MissionWaypointArrow.h"

using namespace Engine;

namespace Vrell::LevelArchitecture {

using MissionSystem::MissionWaypointArrow;

void StandaloneWaypointNode::OnFirstFrame() {
    if (drawToTargetOnStart) DrawArrowToTarget();
}

void StandaloneWaypointNode::HideArrow() {
    MissionWaypointArrow::HideAny();
}

void StandaloneWaypointNode::Draw(Transform* from, Transform* to) {
    auto* line = MissionWaypointArrow::Instance();
    // A scene without a line is passed over silently here, whereas
    // `StandaloneWaypointArrow::ShowArrow` logs it.
    if (!line) return;
    if (!from || !to) return Log::Warning("StandaloneWaypointNode: Cannot draw arrow! No target assigned.");
    line->ShowArrow(from, to);
}

void StandaloneWaypointArrow::OnFirstFrame() {
    if (showOnStart) ShowArrow();
}

void StandaloneWaypointArrow::ShowArrow() {
    auto* line = MissionWaypointArrow::Instance();
    if (!line) {
        Log::Warning("StandaloneWaypointArrow: Cannot show arrow because no MissionWaypointArrow exists in the scene!");
    } else if (!ResolveStart() || !ResolveEnd()) {
        Log::Warning("StandaloneWaypointArrow: Start Point or End Point is missing!");
    } else {
        line->ShowArrow(ResolveStart(), ResolveEnd());
    }
}

void StandaloneWaypointArrow::HideArrow() {
    MissionWaypointArrow::HideAny();
}

void StandaloneWaypointArrow::SwapDirection() {
    // Points and nodes must be swapped together: a node left behind would still win over the point
    // that arrived at its end.
    std::swap(startPoint, endPoint);
    std::swap(startNode, endNode);
    if (MissionWaypointArrow::Instance() && ResolveStart() && ResolveEnd()) ShowArrow();
}

void StandaloneWaypointArrow::ChangeTarget(Transform* newTarget) {
    endPoint = newTarget;
    // Without this, `ResolveEnd` would go on preferring the old node to the new target.
    endNode = nullptr;
    if (auto* line = MissionWaypointArrow::Instance(); line && ResolveStart())
        line->ShowArrow(ResolveStart(), endPoint);
}

}  // namespace Vrell::LevelArchitecture
