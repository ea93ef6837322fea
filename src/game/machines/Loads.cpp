/*
 * Lets loads hang themselves on a claw and settle at a destination when they touch the right
 * colliders. Two kinds recognise these by tag and a third by name; each reparents itself, takes a
 * local pose and raises events. State on the load, and tags cleared on what it touched, keep steps
 * from repeating. A controller found from the claw hears of the tag-based pallet and switches
 * objects for the length of a job.
 */
#include "game/machines/Loads.h"

#include "engine/render/MeshRenderer.h"
#include "game/events/GameEventSystem.h"
#include "game/feedback/PassengerMsgsController.h"
#include "game/utility/EventDrivers.h"

using namespace Engine;

namespace Vrell {
namespace {

constexpr const char* kNoTag = "Untagged";

/// Objects start with an empty tag, which must not match a field that was left unset.
bool HasTag(const Collider& collider, const std::string& tag) {
    return !tag.empty() && collider.Owner().tag == tag;
}

// Callers reparent first, since these values would otherwise relate to the old parent.
void Pose(Transform& load, const Vec3& position, const Vec3& eulerAngles) {
    load.SetLocalEulerAngles(eulerAngles);
    load.SetLocalPosition(position);
}

/// What a load sets off by passing through this collider, if anything.
DelayedEventPlay* CueOf(const Collider& collider) {
    return HasTag(collider, "Trigger") ? collider.GetComponent<DelayedEventPlay>() : nullptr;
}

}  // namespace

void Werk_Controller::Inititate() {
    SetOperating(true);
    onStartOperation.Raise();
}

void Werk_Controller::Inititate(Transform& toPick) {
    // Stored before the start, so listeners of onStartOperation already find the new load.
    toPickup = toPick.Owner();
    Inititate();
}

void Werk_Controller::CompleteTask() {
    SetOperating(false);
    onCompleteOperation.Raise();
}

void Werk_Controller::SetOperating(bool operating) const {
    for (const auto& object : toOpen) object->SetActive(operating);
    // Applied second, so an object in both lists is inactive during the job.
    for (const auto& object : toClose) object->SetActive(!operating);
    if (controllerCanvas) controllerCanvas->SetEnabled(operating);
}

// onDrop is raised while the load still has its old parent. The controller hears after the
// reparenting, but before ForkliftPickup sets the final pose.
void Werk_Pickable::Dropped(Collider& other) {
    onDrop.Raise();
    GetTransform().SetParent(&other.GetTransform());
    if (controller) controller->ObjectDropped(*this);
}

void Werk_Pickable::PickedUp(Collider& other) {
    // Replaces any controller set before. The one found here is also the one that hears of the
    // drop.
    controller = other.Owner().GetComponentInParent<Werk_Controller>();
    oneTimePickup = true;
    onPickup.Raise();
    GetTransform().SetParent(&other.GetTransform());
    if (controller) controller->ObjectPicked(*this);
}

void ForkliftPickup::Dropped(Collider& other) {
    isDelivered = true;
    Werk_Pickable::Dropped(other);
    Pose(GetTransform(), offsetDrop, rotationDrop);
    other.Owner().tag = kNoTag;
    if (auto* marker = other.GetComponent<MeshRenderer>()) marker->SetEnabled(false);
}

void ForkliftPickup::PickedUp(Collider& other) {
    // Cleared before the base raises its events, so a tag that a listener sets on the claw
    // survives.
    other.Owner().tag = kNoTag;
    Werk_Pickable::PickedUp(other);
    Pose(GetTransform(), offsetPickup, rotationPickup);
}

// The flags choose the step: the claw counts until the first pickup, and the destination from then
// until delivery.
void ForkliftPickup::OnColliderEntered(Collider& other) {
    if (!oneTimePickup && HasTag(other, tagOfClaw)) return PickedUp(other);
    if (oneTimePickup && !isDelivered && HasTag(other, tagOfDestination)) Dropped(other);
}

void CranePickable::OnColliderEntered(Collider& other) {
    if (!oneTimePickup && HasTag(other, tagOfClaw)) return PickUp(other.Owner());
    if (HasTag(other, tagOfDestination)) return Drop(other.Owner());
    if (DelayedEventPlay* cue = CueOf(other)) cue->PlayEventDelay(0);
}

void CranePickable::PickUp(SceneObject& claw) {
    claw.tag = kNoTag;
    oneTimePickup = true;
    if (onPickup) onPickup->Raise();
    GetTransform().SetParent(&claw.GetTransform());
    GetTransform().SetLocalPosition({});
    // Without useTransform, the load hangs at the claw's origin and its rotation is not set here.
    if (useTransform) Pose(GetTransform(), OffsetPlacement, RotationPlacement);
}

void CranePickable::Drop(SceneObject& destination) {
    if (onDrop) onDrop->Raise();
    destination.SetActive(false);
    // The load goes beside the destination, not under it, because a child of an inactive object
    // would be hidden too.
    GetTransform().SetParent(destination.GetTransform().Parent());
    Pose(GetTransform(), OffsetPlacement, RotationPlacement);
}

void PortCraneQDXPickable::showMsg(const std::string& msg) {
    // Without a PassengerMsgsController, the text is dropped silently.
    if (PassengerMsgsController::instance) UI::GameEventSystem::TriggerObjectiveUpdated(msg);
}

void PortCraneQDXPickable::OnColliderEntered(Collider& other) {
    if (operationDone) return;
    if (!isPicked && other.Name() == objNameToCheckWhenPickup) {
        isPicked = true;
        // A claw without such a child carries the load itself.
        Transform* hanger = other.GetTransform().Find("ContainerParent");
        GetTransform().SetParent(hanger ? hanger : &other.GetTransform());
        Pose(GetTransform(), {}, {});
        onPickedEvent.Raise();
    } else if (isPicked && other.Name() == objNameToCheckWhenDroped) {
        operationDone = true;
        GetTransform().SetParent(&other.GetTransform());
        Pose(GetTransform(), posSetWhenDroped, rotSetWhenDroped);
        onDropEvent.Raise();
    }
    // Also reached by the touch that picks up or drops, unlike in CranePickable, where such a
    // touch returns first. After delivery, the check at the top stops cues as well.
    if (const DelayedEventPlay* cue = CueOf(other)) cue->toPlay.Raise();
}

}  // namespace Vrell
