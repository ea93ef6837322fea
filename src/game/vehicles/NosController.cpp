/*
 * Runs the boost on the `nosing` flag. `UseNOS` raises it when there is fuel enough, widens the
 * camera's field of view and starts the particles. `OnPhysicsStep` then pushes the vehicle and
 * burns fuel until hardly any is left, and `RevertToNormal` puts camera and particles back. The
 * vehicle is looked up on the first request, and the camera's previous range is saved there,
 * before it is widened.
 */
#include "game/vehicles/NosController.h"

#include "engine/render/effects/ParticleSystem.h"
#include "engine/vehicle/PlayerCamera.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/events/GameEventSystem.h"
#include "game/utility/FirstInstance.h"

using namespace Engine;
using Vrell::UI::GameEventSystem;

namespace Vrell {
namespace {

constexpr float kFuelToStart = 0.5f;
constexpr float kEmpty = 0.005f;
constexpr float kBoostMinFov = 65;
constexpr float kBoostMaxFov = 80;

}  // namespace

void NosController::UseNOS() {
    if (!carController) SetupCarFirstTime();
    // A request during a boost is dropped, so the start is not announced twice.
    if (!carController || fuel < kFuelToStart || nosing) return;
    nosing = true;
    if (theCam) {
        theCam->minFieldOfView = kBoostMinFov;
        theCam->maxFieldOfView = kBoostMaxFov;
    }
    ShowHideParticles(true);
    GameEventSystem::TriggerNOSStarted();
}

void NosController::OnCreate() {
    Utils::ClaimInstance(instance, *this);
}

void NosController::OnEnable() {
    GameEventSystem::OnNOSUseRequested.Subscribe(this, &NosController::UseNOS);
    theCam = PlayerCamera::Active();
}

void NosController::OnPhysicsStep() {
    if (!nosing) {
        fuel = std::min(fuel + fillIncreaseFactor, 1.0f);
        return;
    }
    // Without a vehicle the push is skipped but the fuel still burns, so the boost ends and the
    // camera gets its range back.
    if (auto* body = carController ? carController->GetComponent<RigidBody>() : nullptr) {
        body->AddForce(carController->GetTransform().Forward() * forceAddon);
    }
    fuel = std::max(fuel - fillReductionFactor, 0.0f);
    // With the default rates a full tank lasts about 199 steps, and it takes about 99 more to
    // refill to the 0.5 that a new boost needs.
    if (fuel > kEmpty) return;
    nosing = false;
    RevertToNormal();
}

void NosController::OnDisable() {
    GameEventSystem::OnNOSUseRequested.UnsubscribeAll(this);
}

void NosController::SetupCarFirstTime() {
    carController = PlayerVehicles::Active();
    if (!carController) return;
    // The camera may have been enabled after this was. A vehicle lost in mid-boost leaves the widened range behind.
    if (!theCam) theCam = PlayerCamera::Active();
    if (theCam && !nosing) {
        oldMinFov = theCam->minFieldOfView;
        oldMaxFov = theCam->maxFieldOfView;
    }

    // Starts the list afresh, so copies made for an earlier vehicle are no longer played or
    // stopped from here.
    allNosParts = {speedLines};
    for (const WheelCorner corner : {WheelCorner::RearLeft, WheelCorner::RearRight}) {
        const WheelCollider* wheel = carController->Wheel(corner);
        // Beside the hub and not under it, so that the flame neither spins nor bounces.
        const Transform* hub = wheel && wheel->tyre ? wheel->tyre->Parent() : nullptr;
        if (!toSpawnWithTyres || !hub) continue;
        allNosParts.emplace_back(
            toSpawnWithTyres->Duplicate(hub->Parent(), hub->Position(), carController->GetTransform().Rotation()));
    }
    ShowHideParticles(false);
}

void NosController::RevertToNormal() {
    if (theCam) {
        theCam->minFieldOfView = oldMinFov;
        theCam->maxFieldOfView = oldMaxFov;
    }
    ShowHideParticles(false);
    // Sent last, when camera and particles are already back to normal.
    GameEventSystem::TriggerNOSStopped();
}

void NosController::ShowHideParticles(bool on) {
    for (ParticleSystem* particles : allNosParts) {
        if (particles && on) particles->Play();
        if (particles && !on) particles->Stop();
    }
}

}  // namespace Vrell
