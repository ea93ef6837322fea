#pragma once

#include <vector>

#include "engine/motion/Spline.h"
#include "game/mission/MissionStep.h"
#include "game/steps/objectives/TriggerListener.h"
#include "game/world/guidance/TriggerVisuals.h"

namespace Vrell::LevelArchitecture::MissionSystem::Steps {

/// Has the player drive through boxes in order. One is live at a time and pulses; the two after it show faintly.
class CheckpointSequenceStep : public MissionStep {
public:
    std::vector<Engine::Ref<Engine::BoxCollider>> checkpoints;
    Engine::Ref<Engine::SceneObject>
        requiredObject;  ///< Only this, or something below it, counts. Anything when unset.
    /// Only the player's vehicle counts, for a mission that is built before that vehicle exists.
    bool requirePlayerVehicle = false;
    bool toggleCheckpointActiveStates = false;  ///< Only the live checkpoint's object is active.

    bool showWaypointArrow = true;
    bool usePlayerVehicle = true;                    ///< The line starts at the player's vehicle,
    Engine::Ref<Engine::Transform> arrowStartPoint;  ///< or else here, or else at the camera.
    bool showVisualsInGame = true;
    Engine::Color gizmoColor{0, 1, 0, 0.3f};

    Engine::Signal<int> onCheckpointReached;  ///< With its index from 0. The hub counts from 1.

    // What `AutoGenerateFromSpline` works from.
    Engine::Ref<Engine::Spline> splinePath;
    float distanceBetweenCheckpoints = 50;
    bool invertCheckpoints = false;

    void StartStep() override;
    void EndStep() override;

    /// Fills the list with the boxes on this object and below it.
    void AutoFindCheckpoints();
    /// Replaces all children with evenly spaced checkpoints, from one end of the spline to the other.
    void AutoGenerateFromSpline();

private:
    void ActivateCurrentCheckpoint();
    void HandleTriggerEnter(Engine::Collider* other);
    void StopListening();
    void ShowGuidance(Engine::Transform& checkpoint);
    void ClearGuidance() const;
    void UpdateCheckpointVisuals();
    void UpdateMinimapPath() const;
    int Count() const { return static_cast<int>(checkpoints.size()); }

    int currentCheckpointIndex = 0;
    Engine::Ref<TriggerListener> currentListener;
    std::vector<Engine::Ref<TriggerVisuals>> visualObjects;  ///< By checkpoint; empty when none are shown.
};

}  // namespace Vrell::LevelArchitecture::MissionSystem::Steps
