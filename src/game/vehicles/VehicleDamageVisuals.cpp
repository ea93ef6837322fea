/*
 * Turns the hub's damage events into effects on the vehicle. Each change of the count switches
 * smoke and flames by the share of allowed hits used up, while destruction spawns a separate wreck
 * effect that lasts until a repair or the next destruction. The subscriptions live from enabling
 * to disabling.
 */
#include "game/vehicles/VehicleDamageVisuals.h"

#include "engine/render/effects/ParticleSystem.h"
#include "game/events/GameEventSystem.h"
#include "game/vehicles/VehicleDamageController.h"

using namespace Engine;
using Vrell::UI::GameEventSystem;

namespace Vrell {

void VehicleDamageVisuals::UpdateVisuals(int hitCounter, int maxHits) {
    const float ratio = DamageRatio(hitCounter, maxHits);
    // With 8 allowed hits, smoke starts at 4, the first two flames at 6 and the last two at 8,
    // since 7/8 is only 0.875. With 20 allowed, the last two start at 19, one hit before
    // destruction. All five are set each time, so a falling count puts flames out again.
    SetEffectsActive(ratio >= 0.5f, ratio >= 0.75f, ratio >= 0.75f, ratio >= 0.95f, ratio >= 0.95f);
}

void VehicleDamageVisuals::SetEffectsActive(bool smoke, bool flame1, bool flame2, bool flame3, bool flame4) {
    if (smokeMain) smokeMain->SetActive(smoke);
    if (flameW1) flameW1->SetActive(flame1);
    if (flameW2) flameW2->SetActive(flame2);
    if (flameW3) flameW3->SetActive(flame3);
    if (flameW4) flameW4->SetActive(flame4);
}

void VehicleDamageVisuals::PlayDestroyedEffects() {
    // A wreck that is hit again is destroyed again, and a repair must find the only effect there is.
    StopDestroyedEffects();
    Transform& here = GetTransform();
    if (destroyedParticleSystem) {
        // The assigned system serves as a pattern and is not played itself, so it is there for the
        // next destruction. The copy is made with this object as its parent.
        ParticleSystem& copy = destroyedParticleSystem->Duplicate(&here, here.Position(), here.Rotation());
        // Keeps the object that owns the copy, as the other branch does, so that
        // `StopDestroyedEffects` can destroy either kind.
        spawnedDestroyedEffect = copy.Owner();
        copy.Play();
    } else if (destroyedEffect) {
        spawnedDestroyedEffect = destroyedEffect.Instantiate(here.Position(), here.Rotation(), &here);
    }
}

void VehicleDamageVisuals::StopDestroyedEffects() {
    if (spawnedDestroyedEffect) spawnedDestroyedEffect->Destroy();
    // Makes a repeated stop harmless, such as a repair without a preceding destruction.
    spawnedDestroyedEffect = nullptr;
}

void VehicleDamageVisuals::OnEnable() {
    GameEventSystem::OnVehicleDamageChanged.Subscribe(this, &VehicleDamageVisuals::UpdateVisuals);
    GameEventSystem::OnVehicleDestroyed.Subscribe(this, &VehicleDamageVisuals::PlayDestroyedEffects);
    GameEventSystem::OnVehicleRepaired.Subscribe(this, &VehicleDamageVisuals::StopDestroyedEffects);
}

void VehicleDamageVisuals::OnFirstFrame() {
    // Hides whatever the scene left active. The controller's first broadcast of 0 hits gives the
    // same result, so it does not matter which of the two comes first.
    SetEffectsActive(false, false, false, false, false);
    StopDestroyedEffects();
}

void VehicleDamageVisuals::OnDisable() {
    GameEventSystem::OnVehicleDamageChanged.UnsubscribeAll(this);
    GameEventSystem::OnVehicleDestroyed.UnsubscribeAll(this);
    GameEventSystem::OnVehicleRepaired.UnsubscribeAll(this);
}

}  // namespace Vrell
