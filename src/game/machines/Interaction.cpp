/*
 * Keeps one progress value that the player drives through HUD signals. Begin subscribes to them,
 * places the vehicle and shows a camera. The owner then calls Advance once a frame, and End
 * unsubscribes and pops the camera. Reaching 1 does not end anything by itself: the owner has to
 * look for that and call End.
 */
#include "game/machines/Interaction.h"

#include "engine/scene/Time.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/cameras/GlobalCameraStack.h"
#include "game/events/GameEventSystem.h"

using namespace Engine;

namespace Vrell {

using LevelArchitecture::GlobalCameraStack;
using Hub = UI::GameEventSystem;

namespace {

// Reparents before zeroing, because the local pose relates to the new parent. Kinematic, the body
// is not pulled away from there by forces.
void HoldPlayerVehicleAt(Transform& parent) {
    const CarController* vehicle = PlayerVehicles::Active();
    if (!vehicle) return;
    Transform& place = vehicle->GetTransform();
    place.SetParent(&parent);
    place.SetLocalPosition({});
    place.SetLocalRotation({});
    if (auto* body = vehicle->GetComponent<RigidBody>()) body->isKinematic = true;
}

}  // namespace

void Interaction::Begin(VirtualCamera* camera, Transform* vehicleParent) {
    // A restart first drops the earlier subscriptions and camera, so input is not heard twice.
    End();
    isActive = true;
    isButtonHeld = false;
    currentSliderValue = currentProgress = 0;
    Hub::OnInteractiveAnimButton.Subscribe(this, &Interaction::HandleButtonInput);
    Hub::OnInteractiveAnimSlider.Subscribe(this, &Interaction::HandleSliderInput);

    if (vehicleParent) HoldPlayerVehicleAt(*vehicleParent);
    if (auto* cameras = GlobalCameraStack::Instance(); cameras && camera) {
        shownCamera = camera;
        cameras->Push(camera);
        camera->Owner().SetActive(true);
    }
}

void Interaction::Advance(float fillSpeed) {
    // A held button counts as a slider at 1. At a fill speed of 0.2 and a frame of 0.02 s, holding
    // adds 0.004, and a slider at -0.5 takes away 0.002.
    const float rate = isButtonHeld ? 1 : currentSliderValue;
    currentProgress = Clamp01(currentProgress + fillSpeed * rate * Time::Delta());
    if (isButtonHeld) Hub::TriggerInteractiveAnimSlider(currentProgress);
    Hub::TriggerInteractiveAnimProgressUpdated(currentProgress);
}

void Interaction::End() {
    isActive = false;
    Hub::OnInteractiveAnimButton.UnsubscribeAll(this);
    Hub::OnInteractiveAnimSlider.UnsubscribeAll(this);
    if (auto* cameras = GlobalCameraStack::Instance(); cameras && shownCamera) cameras->Pop(shownCamera);
    // Cleared so that a second End does not pop the camera again.
    shownCamera = nullptr;
}

void Interaction::HandleSliderInput(float value) {
    // While the button is held, what arrives here is the echo of our own progress.
    if (!isButtonHeld) currentSliderValue = value;
}

}  // namespace Vrell
