/*
 * Takes a vehicle out of the simulation so that a parent can carry it, and puts it back later; the
 * second component does so for a coupled trailer too. `OnCreate` gathers the vehicle's parts, a
 * disabling call freezes them and resets the local placement, and an enabling call undoes the
 * freezing but not the move. The trailer is looked up anew in each call, so it may change in
 * between.
 */
#include "game/vehicles/PhysicsToggles.h"

#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace Vrell {
namespace {

std::vector<Ref<Collider>> CollidersOf(const SceneObject& object) {
    const auto found = object.GetComponentsInChildren<Collider>();
    return {found.begin(), found.end()};
}

// A template, because it serves both the stored lists of references and the lists just found on a
// trailer.
template <class List>
void SetAllEnabled(const List& components, bool on) {
    for (Component* component : components) {
        if (component) component->SetEnabled(on);
    }
}

void SetSimulated(RigidBody* body, bool on) {
    if (!body) return;
    // Halted on the way out, so that the old speed does not return when the body is simulated
    // again.
    if (!on) body->Stop();
    body->useGravity = on;
    body->isKinematic = !on;
}

void SnapToParent(Transform& transform) {
    transform.SetLocalPosition({});
    transform.SetLocalRotation({});
}

}  // namespace

void VehiclePhysicsToggle::DisablePhysicsAndStickToParent() {
    SetPhysics(false);
    SnapToParent(GetTransform());
    GetTransform().SetLocalScale(Vec3{1});
}

void VehiclePhysicsToggle::EnablePhysics() {
    SetPhysics(true);
}

void VehiclePhysicsToggle::OnCreate() {
    if (!rb) rb = GetComponent<RigidBody>();
    if (!vehicleController) vehicleController = GetComponent<CarController>();
    // Gathered once; colliders added to the object later are not switched.
    colliders = CollidersOf(Owner());
}

void VehiclePhysicsToggle::SetPhysics(bool on) {
    if (vehicleController) vehicleController->SetEnabled(on);
    SetSimulated(rb, on);
    SetAllEnabled(colliders, on);
}

std::optional<VehicleAndTrailerPhysicsToggle::CoupledTrailer> VehicleAndTrailerPhysicsToggle::TryGetTrailer() const {
    Trailer* trailer = car ? car->CoupledTrailer() : nullptr;
    if (!trailer) return std::nullopt;
    const SceneObject& object = trailer->Owner();
    return CoupledTrailer{trailer, object.GetComponent<RigidBody>(), object.GetComponentInParent<ConfigurableJoint>(),
                          object.GetComponentsInChildren<Collider>(), object.GetComponentsInChildren<WheelCollider>()};
}

void VehicleAndTrailerPhysicsToggle::DisableAllPhysics_StickToParent() {
    SetTruckPhysics(false);
    if (const auto coupled = TryGetTrailer()) {
        SetTrailerPhysics(*coupled, false);
        Transform& transform = coupled->trailer->GetTransform();
        // Comes before the snap, because a local placement is measured from the parent.
        transform.SetParent(&car->GetTransform());
        SnapToParent(transform);
        // On the truck's own origin it would stand through the cab.
        coupled->trailer->SeatOnHitch();
    }
    // Without a parent, a zero local position would be the origin of the world.
    if (IsRepositon && GetTransform().Parent()) SnapToParent(GetTransform());
}

void VehicleAndTrailerPhysicsToggle::EnableAllPhysics() {
    SetTruckPhysics(true);
    if (const auto coupled = TryGetTrailer()) {
        SetTrailerPhysics(*coupled, true);
        // Leaves the trailer at the root of the scene, whatever its parent was before the
        // disabling.
        coupled->trailer->GetTransform().SetParent(nullptr);
    }
}

void VehicleAndTrailerPhysicsToggle::Disable_Enable_Delay(float delay) {
    DisableAllPhysics_StickToParent();
    // The trailer is looked up again when this runs, so one coupled during the delay is enabled
    // too.
    CallLater("EnableAllPhysics", &VehicleAndTrailerPhysicsToggle::EnableAllPhysics, delay);
}

void VehicleAndTrailerPhysicsToggle::OnCreate() {
    // Has to be first, since the body and the colliders are found through it.
    if (!car) car = Require<CarController>();
    if (!carRigidbody) carRigidbody = car->GetComponent<RigidBody>();
    carColliders = CollidersOf(car->Owner());
}

void VehicleAndTrailerPhysicsToggle::SetTruckPhysics(bool on) {
    car->SetEnabled(on);
    SetSimulated(carRigidbody, on);
    SetAllEnabled(carColliders, on);
}

void VehicleAndTrailerPhysicsToggle::SetTrailerPhysics(const CoupledTrailer& coupled, bool on) const {
    coupled.trailer->SetEnabled(on);
    SetSimulated(coupled.body, on);
    if (ConfigurableJoint* joint = coupled.joint) {
        // Switched on, the joint ties the trailer to the truck's body, with no sliding and limited
        // turning. Switched off, it holds nothing, so the trailer can be moved without pulling at
        // the truck.
        joint->connectedBody = on ? carRigidbody : nullptr;
        joint->autoConfigureConnectedAnchor = on;
        joint->SetLinearMotion(on ? JointMotion::Locked : JointMotion::Free);
        joint->SetAngularMotion(on ? JointMotion::Limited : JointMotion::Free);
    }
    SetAllEnabled(coupled.wheelColliders, on);
    SetAllEnabled(coupled.colliders, on);
}

}  // namespace Vrell
