/*
 * Places a trailer by the player's vehicle, waits for physics and then couples the two. `Attach`
 * is the common entry, reached from a short timer or from a trigger listener. The listener is
 * connected in `Setup` for an assigned trigger, but in `StartStep` for the step's own object, and
 * `EndStep` disconnects it. `attaching` holds the running routine, so that further trigger
 * contacts do not start another.
 */
#include "game/steps/interactions/AttachTrailerStep.h"

#include "engine/core/Log.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/utility/Layers.h"
#include "game/vehicles/PhysicsToggles.h"
#include "game/vehicles/TrailerCoupling.h"

using namespace Engine;

namespace Vrell::LevelArchitecture::MissionSystem {

void AttachTrailerStep::Setup(MissionDirector& owningDirector) {
    MissionStep::Setup(owningDirector);
    // An assigned trigger is listened to from here on, before the step itself starts.
    if (!autoAttach && targetTrigger) ListenTo(targetTrigger->Owner());
}

void AttachTrailerStep::StartStep() {
    MissionStep::StartStep();
    if (autoAttach) {
        StartRoutine(AutoAttachAfterDelay());
    } else if (!targetTrigger) {
        ListenTo(Owner());
    }
}

void AttachTrailerStep::EndStep() {
    if (triggerListener) triggerListener->OnTriggerEntered.UnsubscribeAll(this);
    MissionStep::EndStep();
}

// Without a trailer or a vehicle, the step logs the problem and completes, so the mission can go
// on uncoupled.
void AttachTrailerStep::Attach() {
    if (!truckTrailer) {
        Log::Error("AttachTrailerStep on '{}': truckTrailer is not assigned!", Name());
        return CompleteStep();
    }
    if (!PlayerVehicles::Active()) {
        Log::Warning("AttachTrailerStep on '{}': No active player vehicle found to attach trailer to!", Name());
        return CompleteStep();
    }
    attaching = StartRoutine(AttachRoutine(PlayerVehicles::Active()));
}

void AttachTrailerStep::ListenTo(SceneObject& trigger) {
    // Reuses a listener already on the object, and remembers it for `EndStep`.
    triggerListener = trigger.GetOrAddComponent<TriggerListener>();
    triggerListener->OnTriggerEntered.Subscribe(this, &AttachTrailerStep::HandleTriggerEnter);
}

void AttachTrailerStep::HandleTriggerEnter(Collider* other) {
    // A truck enters with one collider after another.
    if (IsComplete() || attaching.IsRunning()) return;
    const CarController* vehicle = PlayerVehicles::Active();
    // Accepts an object that counts as the player, or any collider at or below the active vehicle
    // in the hierarchy, such as one on a child part.
    if (IsPlayer(other->Owner()) || (vehicle && other->GetTransform().IsWithin(vehicle->GetTransform()))) Attach();
}

Routine AttachTrailerStep::AutoAttachAfterDelay() {
    co_await Seconds(0.2f);
    Attach();
}

// Holds the vehicle by `Ref` across the wait for physics.
Routine AttachTrailerStep::AttachRoutine(Ref<CarController> vehicle) {
    const Ref<VehicleAndTrailerPhysicsToggle> toggle = vehicle->GetComponent<VehicleAndTrailerPhysicsToggle>();
    // Switched off before the trailer is moved and on again only after coupling. The component is
    // optional.
    if (toggle) toggle->SetEnabled(false);
    // The offset is turned with the truck, so the default of -10 on z stays on the same side of it
    // whatever its heading.
    Coupling::Place(*truckTrailer, *vehicle, vehicle->GetTransform().DirectionToWorld(offsetFromCar));
    // Gives physics a step with the trailer in its new place before the coupling is completed.
    co_await NextPhysicsStep();

    try {
        Coupling::Complete(*truckTrailer, *vehicle, cameraConfig);
        if (onTrailerAttachedEvent) onTrailerAttachedEvent->Raise();
        if (toggle) toggle->SetEnabled(true);
    } catch (const std::exception& failure) {
        Log::Error("AttachTrailerStep: Exception attaching trailer: {}", failure.what());
    }
    // Also reached after a caught exception, so a failed coupling still ends the step.
    CompleteStep();
}

}  // namespace Vrell::LevelArchitecture::MissionSystem
