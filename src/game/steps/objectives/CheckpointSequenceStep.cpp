/*
 * Runs an ordered list of box triggers as a course. StartStep rewinds the index and builds the
 * optional visuals, then ActivateCurrentCheckpoint picks the live box, subscribes to the
 * TriggerListener on it and refreshes the arrow, visuals and minimap. An accepted entry arrives in
 * HandleTriggerEnter, which reports it, advances currentCheckpointIndex and activates again, until
 * the index runs past the list and the step completes. The same index addresses checkpoints and
 * visualObjects, so the two must stay in step. The two Auto methods rebuild the list itself.
 */
#include "game/steps/objectives/CheckpointSequenceStep.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/events/GameEventSystem.h"
#include "game/utility/Layers.h"
#include "game/world/guidance/MinimapCheckpointPathRenderer.h"
#include "game/world/guidance/MissionWaypointArrow.h"

using namespace Engine;

namespace Vrell::LevelArchitecture::MissionSystem::Steps {

using UI::GameEventSystem;

void CheckpointSequenceStep::StartStep() {
    MissionStep::StartStep();
    if (checkpoints.empty()) {
        Log::Warning("CheckpointSequenceStep: No checkpoints assigned. Completing instantly.");
        return CompleteStep();
    }
    currentCheckpointIndex = 0;
    visualObjects.clear();
    if (showVisualsInGame) {
        for (BoxCollider* box : checkpoints) {
            if (box) box->isTrigger = true;
            // A null checkpoint still gets a null entry, so that visualObjects[i] belongs to
            // checkpoints[i].
            visualObjects.emplace_back(box ? &TriggerVisuals::Create(*box, gizmoColor) : nullptr);
        }
    }
    ActivateCurrentCheckpoint();
}

void CheckpointSequenceStep::EndStep() {
    ClearGuidance();
    StopListening();
    // The exchange leaves the member empty, so a second EndStep finds nothing left to destroy.
    for (const TriggerVisuals* visuals : std::exchange(visualObjects, {})) {
        if (visuals) visuals->Owner().Destroy();
    }
    // ActivateCurrentCheckpoint may have switched these objects off, so they are handed back
    // active.
    for (const BoxCollider* box : checkpoints) {
        if (box && toggleCheckpointActiveStates) box->Owner().SetActive(true);
    }
    MissionStep::EndStep();
}

// Makes the box at the index live, after stepping over null entries: at index 1, with entries 1
// and 2 null, it lands on 3. If nothing but nulls remain, the index reaches the end and the step
// completes.
void CheckpointSequenceStep::ActivateCurrentCheckpoint() {
    while (currentCheckpointIndex < Count() && !checkpoints[currentCheckpointIndex]) {
        Log::Warning("Checkpoint {} is null. Skipping to next.", currentCheckpointIndex++);
    }
    if (currentCheckpointIndex >= Count()) {
        ClearGuidance();
        return CompleteStep();
    }

    const BoxCollider* live = checkpoints[currentCheckpointIndex];
    for (const BoxCollider* box : checkpoints) {
        if (box && toggleCheckpointActiveStates) box->Owner().SetActive(box == live);
    }
    currentListener = live->Owner().GetOrAddComponent<TriggerListener>();
    currentListener->OnTriggerEntered.Subscribe(this, &CheckpointSequenceStep::HandleTriggerEnter);
    if (showWaypointArrow) ShowGuidance(live->GetTransform());
    GameEventSystem::TriggerActiveCheckpointUpdated(&live->GetTransform());
    UpdateCheckpointVisuals();
    UpdateMinimapPath();
}

void CheckpointSequenceStep::HandleTriggerEnter(Collider* other) {
    if (IsComplete() || !MeetsRequirement(*other, requiredObject)) return;
    if (requirePlayerVehicle && !IsPlayer(other->Owner())) return;
    Transform& cleared = currentListener->GetTransform();
    // Must come before the advance. ActivateCurrentCheckpoint points currentListener at the next
    // box, and the old subscription would then be out of reach of StopListening.
    StopListening();
    onCheckpointReached.Raise(currentCheckpointIndex);
    // Clearing the first of five raises 0 on the step's own signal but 1 of 5 here. Null entries
    // count towards the total.
    GameEventSystem::TriggerCheckpointReached(currentCheckpointIndex + 1, Count());
    GameEventSystem::TriggerCheckpointCleared(&cleared);
    ++currentCheckpointIndex;
    ActivateCurrentCheckpoint();
}

void CheckpointSequenceStep::StopListening() {
    if (currentListener) currentListener->OnTriggerEntered.UnsubscribeAll(this);
}

void CheckpointSequenceStep::ShowGuidance(Transform& checkpoint) {
    auto* line = MissionWaypointArrow::Instance();
    if (!line) return;
    // Looked up again for each checkpoint and stored over the assigned start point, so a vehicle
    // that appears midway is used from the next checkpoint on.
    if (auto* vehicle = PlayerVehicles::Active(); vehicle && usePlayerVehicle)
        arrowStartPoint = vehicle->GetTransform();
    Transform* start = arrowStartPoint;
    if (!start && Camera::Main()) start = &Camera::Main()->GetTransform();
    if (start) line->ShowArrow(start, &checkpoint);
}

void CheckpointSequenceStep::ClearGuidance() const {
    // With the arrow turned off, this step leaves the shared one alone.
    if (showWaypointArrow) MissionWaypointArrow::HideAny();
    GameEventSystem::TriggerActiveCheckpointUpdated(nullptr);
    if (auto* minimap = MinimapCheckpointPathRenderer::Instance()) minimap->ClearPath();
}

void CheckpointSequenceStep::UpdateCheckpointVisuals() {
    for (int index = 0; index < std::ssize(visualObjects); ++index) {
        TriggerVisuals* visuals = visualObjects[index];
        if (!visuals) continue;
        // With index 2 of six, box 2 pulses, 3 and 4 are dimmed in two grades, and 0, 1 and 5 drop
        // to zero. Cleared boxes give a negative difference and so fall to the default.
        switch (index - currentCheckpointIndex) {
            case 0: visuals->Pulse(0.4f, 1); break;
            case 1: visuals->Dim(0.4f, 0.2f); break;
            case 2: visuals->Dim(0.1f, 0.05f); break;
            default: visuals->Dim(0, 0);
        }
    }
}

void CheckpointSequenceStep::UpdateMinimapPath() const {
    auto* minimap = MinimapCheckpointPathRenderer::Instance();
    if (!minimap) return;
    std::vector<Ref<Transform>> remaining;
    for (int index = currentCheckpointIndex; index < Count(); ++index) {
        if (checkpoints[index]) remaining.emplace_back(checkpoints[index]->GetTransform());
    }
    minimap->UpdatePath(remaining);
}

void CheckpointSequenceStep::AutoFindCheckpoints() {
    checkpoints.clear();
    for (BoxCollider* box : Owner().GetComponentsInChildren<BoxCollider>()) {
        box->isTrigger = true;
        checkpoints.emplace_back(box);
    }
    Log::Info("Found and added {} child BoxColliders as checkpoints.", Count());
}

// The distance is a target, since whole stretches must fill the spline. A length of 220 at 50
// gives 4.4, cut to 4 stretches and thus 5 checkpoints 55 apart. At least 2 stretches are made, so
// a short spline or a distance of zero still yields 3 checkpoints.
void CheckpointSequenceStep::AutoGenerateFromSpline() {
    if (!splinePath) return Log::Warning("CheckpointSequenceStep: Assign a spline to generate checkpoints from.");
    const float spacings = distanceBetweenCheckpoints > 0 ? splinePath->Length() / distanceBetweenCheckpoints : 0;
    const int stretches = std::max(2, static_cast<int>(spacings));
    // Sampled first, because the spline may be one of the children that go.
    std::vector<SplineSample> samples;
    for (int index = 0; index <= stretches; ++index) {
        const double along = static_cast<double>(index) / stretches;
        samples.push_back(splinePath->Evaluate(invertCheckpoints ? 1 - along : along));
    }

    // The loop below runs until no child is left, so it relies on DestroyNow taking effect at
    // once.
    checkpoints.clear();
    while (!GetTransform().Children().empty()) GetTransform().Children().back()->Owner().DestroyNow();
    for (const SplineSample& sample : samples) {
        SceneObject& gate = Owner().AddChild(fmt::format("Checkpoint_{}", Count()));
        // An inverted course is sampled from the far end, and the half turn makes its gates face
        // the new direction of travel.
        gate.GetTransform().SetPositionAndRotation(sample.position,
                                                   sample.Rotation() * Euler(0, invertCheckpoints ? 180 : 0, 0));
        checkpoints.emplace_back(gate.AddComponent<BoxCollider>([](BoxCollider& box) {
            box.isTrigger = true;
            box.size = {20, 15, 2};
        }));
    }
    Log::Info("Generated {} checkpoints along the spline.", Count());
}

}  // namespace Vrell::LevelArchitecture::MissionSystem::Steps
