#pragma once

#include "game/mission/MissionStep.h"
#include "game/steps/objectives/TriggerListener.h"
#include "game/world/guidance/TriggerVisuals.h"

namespace Vrell::LevelArchitecture::MissionSystem {

/// Waits until something enters a trigger volume, and can then snap that thing or the player's truck into place.
class TriggerObjectiveStep : public MissionStep {
public:
    Engine::Ref<Engine::Collider> targetTrigger;
    Engine::Ref<Engine::SceneObject>
        requiredObject;  ///< Only this, or something below it, counts. Anything when unset.

    // Snapping what has arrived.
    bool stickObjectToTrigger = false;
    Engine::Ref<Engine::Transform> customAttachPoint;  ///< The volume's own transform when unset.
    bool parentObjectToTrigger = true;
    bool useTweenAlignment = false;
    float tweenDuration = 1;
    bool disableCollisionOnStick = false;  ///< Remove its body and its car controller.

    // Snapping the truck, which the player then cannot drive.
    bool stickTruckToTrigger = false;
    Engine::Ref<Engine::Transform> truckAlignTarget;  ///< The attach point above when unset.
    bool parentTruckToTarget = false;
    bool useTruckTweenAlignment = false;
    float truckTweenDuration = 1;

    bool showWaypointArrow = false;
    Engine::Ref<Engine::Transform> arrowStartPoint;  ///< The required object when unset.
    bool showVisualsInGame = true;                   ///< For a volume that is a box.
    Engine::Color gizmoColor{0, 1, 0, 0.3f};

    // The box that the authoring methods give the volume.
    Engine::Vec3 triggerSize{5};
    Engine::Vec3 triggerCenter;

    void StartStep() override;
    void EndStep() override;

    /// Makes the volume, as a child of the step.
    void CreateTargetTrigger();
    void UpdateColliderBounds();
    /// Moves the step's object into the volume, which stays where it is.
    void MoveToTriggerCenter();

private:
    void ShowGuidance();
    void HandleTriggerEnter(Engine::Collider* other);
    Engine::Transform& AttachPoint() const;
    void StickObject(const Engine::Collider& other);
    void StickTruck();
    void ObjectiveReached();
    void StopWaiting();

    Engine::Ref<TriggerListener> listener;
    Engine::Ref<TriggerVisuals> visualObject;
};

}  // namespace Vrell::LevelArchitecture::MissionSystem
