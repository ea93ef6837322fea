/*
 * Takes its target from the active-checkpoint event while enabled, and turns its transform towards
 * it in each frame. The target and the mesh's visibility change together in `SetTarget`. An update
 * raised while it is disabled is missed, and the former target stays.
 */
#include "game/world/guidance/WaypointArrowLookAt.h"

#include "engine/scene/Time.h"
#include "game/events/GameEventSystem.h"
#include "game/profile/Selection.h"

using namespace Engine;

namespace Vrell::LevelArchitecture {

void WaypointArrowLookAt::OnCreate() {
    meshRenderer = Owner().GetComponentInChildren<MeshRenderer>();
    // Comes after the mesh is found, so that an arrow without a target starts hidden.
    SetTarget(currentTarget);
}

void WaypointArrowLookAt::OnEnable() {
    UI::GameEventSystem::OnActiveCheckpointUpdated.Subscribe(this, &WaypointArrowLookAt::SetTarget);
}

void WaypointArrowLookAt::OnDisable() {
    UI::GameEventSystem::OnActiveCheckpointUpdated.UnsubscribeAll(this);
}

void WaypointArrowLookAt::OnFirstFrame() {
    if (disableInFreeRoam && IsFreeRoamActive()) Owner().SetActive(false);
}

bool WaypointArrowLookAt::IsFreeRoamActive() {
    return Selection::ActiveMode() == ModeType::FreeRoam;
}

void WaypointArrowLookAt::SetTarget(Transform* newTarget) {
    currentTarget = newTarget;
    if (meshRenderer) meshRenderer->SetEnabled(newTarget != nullptr);
}

void WaypointArrowLookAt::OnFrame() {
    if (!currentTarget) return;
    Transform& arrow = GetTransform();
    const Vec3 towards = Flat(currentTarget->Position() - arrow.Position());
    // The default of 5 is about 2.2 m. This also keeps a zero-length direction, which has no
    // heading, from `LookRotation`.
    if (glm::dot(towards, towards) <= minLookDistanceSqr) return;
    const Quat wanted = LookRotation(towards);
    // At 60 frames a second a damping of 6 makes a tenth of the remaining turn per frame, so the
    // arrow slows as it lines up.
    arrow.SetRotation(smooth ? Slerp(arrow.Rotation(), wanted, Time::Delta() * damping) : wanted);
}

}  // namespace Vrell::LevelArchitecture
