/*
 * Waits for a qualifying collider to enter one trigger volume, then optionally fixes things in
 * place and completes. StartStep subscribes to a TriggerListener on the volume and sets up the
 * visuals and arrow. HandleTriggerEnter filters the entry, runs StickObject and StickTruck as
 * configured, both of which go through Snap, and ends in ObjectiveReached. StopWaiting is the
 * shared teardown for success and for EndStep. The remaining public methods create, size and
 * position the volume.
 */
#include "game/steps/objectives/TriggerObjectiveStep.h"

#include "engine/core/Log.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/events/GameEventSystem.h"
#include "game/world/guidance/MissionWaypointArrow.h"

using namespace Engine;

namespace Vrell::LevelArchitecture::MissionSystem {
namespace {

struct Snapping {
    bool asChild;
    bool gradually;
    float seconds;
};

// Parenting comes first, because the local tweens are relative to the new parent: they run to the
// default local pose, which keeps the object on a place that moves. Without a parent, the tween is
// given the place's world pose instead.
void Snap(Transform& object, Transform& place, const Snapping& how) {
    if (how.asChild) object.SetParent(&place);
    if (!how.gradually) {
        object.SetPositionAndRotation(place.Position(), place.Rotation());
    } else if (how.asChild) {
        Tween::MoveLocal(object, {}, how.seconds);
        Tween::RotateLocal(object, {}, how.seconds);
    } else {
        Tween::Move(object, place.Position(), how.seconds);
        Tween::Rotate(object, place.Rotation(), how.seconds);
    }
}

}  // namespace

void TriggerObjectiveStep::StartStep() {
    MissionStep::StartStep();
    if (!targetTrigger) {
        Log::Warning("TriggerObjectiveStep: No target trigger assigned. Completing instantly.");
        return CompleteStep();
    }
    targetTrigger->isTrigger = true;
    listener = targetTrigger->Owner().GetOrAddComponent<TriggerListener>();
    listener->OnTriggerEntered.Subscribe(this, &TriggerObjectiveStep::HandleTriggerEnter);

    // The visuals are built from a box. A volume of another shape still triggers, but shows
    // nothing.
    if (const auto* box = dynamic_cast<BoxCollider*>(targetTrigger.Get()); box && showVisualsInGame) {
        visualObject = TriggerVisuals::Create(*box, gizmoColor);
        visualObject->Pulse(1, 0.4f);
    }
    if (showWaypointArrow) ShowGuidance();
}

void TriggerObjectiveStep::EndStep() {
    StopWaiting();
    MissionStep::EndStep();
}

void TriggerObjectiveStep::ShowGuidance() {
    auto* line = MissionWaypointArrow::Instance();
    if (!line) return;
    Transform* start = arrowStartPoint;
    if (!start && requiredObject) start = &requiredObject->GetTransform();
    if (!start)
        return Log::Warning("TriggerObjectiveStep: The line cannot be shown, because no start point was assigned.");
    line->ShowArrow(start, &targetTrigger->GetTransform());
}

void TriggerObjectiveStep::HandleTriggerEnter(Collider* other) {
    if (IsComplete() || !MeetsRequirement(*other, requiredObject)) return;
    // The two options are independent: the truck is snapped even when something else made the
    // entry.
    if (stickObjectToTrigger) StickObject(*other);
    if (stickTruckToTrigger) StickTruck();
    ObjectiveReached();
}

Transform& TriggerObjectiveStep::AttachPoint() const {
    return customAttachPoint ? *customAttachPoint : targetTrigger->GetTransform();
}

// Chooses what to move: the required object if set, else the owner of the body that the collider
// belongs to, else the collider's own object. A wheel collider under a car's body thus moves the
// whole car.
void TriggerObjectiveStep::StickObject(const Collider& other) {
    RigidBody* body = other.AttachedBody();
    SceneObject* object = requiredObject;
    if (!object) object = body ? &body->Owner() : &other.Owner();
    // A body on the chosen object itself takes precedence over the one the collider is attached
    // to.
    if (auto* own = object->GetComponent<RigidBody>()) body = own;

    // Made kinematic so that physics does not pull against the snap.
    if (body) body->isKinematic = true;
    if (body && disableCollisionOnStick) {
        // The controller is looked up through the body, so it has to go before the body does.
        if (auto* controller = body->GetComponent<CarController>()) controller->RemoveComponent();
        body->RemoveComponent();
    }
    Snap(object->GetTransform(), AttachPoint(), {parentObjectToTrigger, useTweenAlignment, tweenDuration});
}

void TriggerObjectiveStep::StickTruck() {
    CarController* truck = PlayerVehicles::Active();
    if (!truck) return;
    truck->canControl = false;
    if (auto* body = truck->GetComponent<RigidBody>()) {
        body->Stop();
        body->isKinematic = body->freezePosition = body->freezeRotation = true;
    }
    // Falls back from the truck's own target to customAttachPoint, and from there to the volume.
    Snap(truck->GetTransform(), truckAlignTarget ? *truckAlignTarget : AttachPoint(),
         {parentTruckToTarget, useTruckTweenAlignment, truckTweenDuration});
}

void TriggerObjectiveStep::ObjectiveReached() {
    StopWaiting();
    UI::GameEventSystem::TriggerObjectiveSuccess();
    CompleteStep();
}

// Can run twice, from ObjectiveReached and again from EndStep. Clearing visualObject keeps the
// second call from fading it again.
void TriggerObjectiveStep::StopWaiting() {
    if (listener) listener->OnTriggerEntered.UnsubscribeAll(this);
    if (showWaypointArrow) MissionWaypointArrow::HideAny();
    if (visualObject) visualObject->FadeAway();
    visualObject = nullptr;
}

void TriggerObjectiveStep::CreateTargetTrigger() {
    if (targetTrigger) {
        return Log::Warning(
            "TriggerObjectiveStep: A target trigger is already assigned! If you want to create a new one, unassign the "
            "current one first.");
    }
    targetTrigger = Owner().AddChild("TriggerZone").AddComponent<BoxCollider>();
    targetTrigger->isTrigger = true;
    // Needs targetTrigger to be assigned already, as it sizes whatever that refers to.
    UpdateColliderBounds();
    Log::Info("Created new TriggerZone child and assigned it to targetTrigger at editor camera position.");
}

void TriggerObjectiveStep::UpdateColliderBounds() {
    if (auto* box = dynamic_cast<BoxCollider*>(targetTrigger.Get())) {
        box->size = triggerSize;
        box->center = triggerCenter;
    }
}

// The volume may be a child of the step and would be dragged along, so its position is saved and
// put back. With the step at the origin, an unrotated, unscaled child at (10, 0, 0) and center (0,
// 1, 0), the step goes to (10, 1, 0) and the child returns to (10, 0, 0).
void TriggerObjectiveStep::MoveToTriggerCenter() {
    if (!targetTrigger) return Log::Warning("TriggerObjectiveStep: No target trigger assigned.");
    Transform& volume = targetTrigger->GetTransform();
    const Vec3 position = volume.Position();
    GetTransform().SetPosition(volume.PointToWorld(targetTrigger->center));
    volume.SetPosition(position);
    Log::Info("Moved {} to the center of {}. The trigger's world position was maintained.", Name(), volume.Name());
}

}  // namespace Vrell::LevelArchitecture::MissionSystem
