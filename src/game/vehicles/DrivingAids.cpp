/*
 * Holds three driving helpers: a button brake that works on the body's velocity, a shadow that
 * follows wheel contact, and a switch for a group of cameras.
 */
#include "game/vehicles/DrivingAids.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "engine/vehicle/VehicleSettings.h"

using namespace Engine;

namespace Vrell {

void BrakeButton::StartBrake() {
    constexpr float kCrawl = 2;
    if (!carCont) carCont = PlayerVehicles::Active();
    // Tested at the press only, so a brake begun above the crawl speed goes on below it until
    // `EndBrake`.
    if (carCont && carCont->Speed() > kCrawl && !VehicleSettings::Get().autoReverse) hasBeenPressed = true;
}

void BrakeButton::OnPhysicsStep() {
    if (!hasBeenPressed || !carCont) return;
    RigidBody& body = carCont->Body();
    // Stops at zero, so it cannot push the vehicle backwards.
    body.SetVelocity(MoveTowards(body.Velocity(), Vec3{}, multiplier * Time::kPhysicsStep));
}

void AOShadowCar::OnFrame() {
    const auto isGrounded = [this](WheelCorner corner) { return car->Wheel(corner)->IsGrounded(); };
    shadowRend->SetEnabled(isGrounded(WheelCorner::FrontRight) || isGrounded(WheelCorner::RearRight));
}

void RearViewCameraController::Show(bool on) {
    for (SceneObject* camera : allRearCams) {
        if (camera) camera->SetActive(on);
    }
}

}  // namespace Vrell
