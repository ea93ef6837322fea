/*
 * Marks what the vehicle runs into, for as long as the component is enabled. Each hit swaps the
 * material of the object and spawns a marker at the point of contact, which turns towards the
 * camera and then shakes.
 */
#include "game/rules/ParkingCollisionObjectModifier.h"

#include "engine/motion/Tween.h"
#include "engine/physics/Collision.h"
#include "engine/render/MeshRenderer.h"
#include "game/cameras/GlobalCameraStack.h"
#include "game/events/GameEventSystem.h"

using namespace Engine;

namespace Vrell::LevelArchitecture {

void ParkingCollisionObjectModifier::OnEnable() {
    UI::GameEventSystem::OnVehicleHit.Subscribe(this, &ParkingCollisionObjectModifier::HandleVehicleHit);
}

void ParkingCollisionObjectModifier::OnDisable() {
    UI::GameEventSystem::OnVehicleHit.UnsubscribeAll(this);
}

void ParkingCollisionObjectModifier::HandleVehicleHit(const Collision& collision) {
    // The marker is placed at the first contact, so there has to be one.
    if (collision.contacts.empty()) return;
    const SceneObject& hit = collision.OtherObject();
    if (auto* renderer = hit.GetComponentInChildren<MeshRenderer>(); renderer && onHitMaterial)
        renderer->material = onHitMaterial;
    // The material and the marker are independent: either can be left unset.
    if (!collisionObject) return;

    const Vec3 position = collision.contacts.front().point + kUp * spawnHeightOffset;
    SceneObject& marker = collisionObject.Instantiate(position, hit.GetTransform().Rotation());
    Animate(marker.GetTransform());
    if (autoDestroy) marker.Destroy(autoDestroyDelay);
}

void ParkingCollisionObjectModifier::Animate(Transform& marker) {
    constexpr float kTurnSeconds = 1;
    constexpr float kStillSeconds = 2;
    constexpr float kShakeSeconds = 2;
    // Looked up at the first hit and kept; while none is found, each hit tries again.
    if (auto* cameras = GlobalCameraStack::Instance(); cameras && !mainCamera) mainCamera = cameras->GetCameraBrain();
    if (mainCamera) {
        // The target is worked out once, so the marker faces where the camera is now and does not
        // follow it.
        Tween::Rotate(marker, LookRotation(mainCamera->GetTransform().Position() - marker.Position()), kTurnSeconds);
    }
    // Runs from second 2 to second 4, after the turn has ended.
    Tween::ShakeScale(marker, kShakeSeconds, {.randomness = 45}).SetDelay(kStillSeconds);
}

}  // namespace Vrell::LevelArchitecture
