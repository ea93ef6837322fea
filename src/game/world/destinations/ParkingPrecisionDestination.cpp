/*
 * Completes a level once the detectors hold the player's vehicle and the enabled checks find it
 * slow and straight enough. Each entering collider is recorded and, unless the vehicle comes in
 * the wrong way round, arms startTimer. While that is set, OnFrame tests the conditions and calls
 * Park when they all hold; the exit of the last recorded collider disarms it again.
 */
#include "game/world/destinations/ParkingPrecisionDestination.h"

#include "engine/physics/Collider.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/events/GameEventSystem.h"
#include "game/vehicles/StopPlayer.h"

using namespace Engine;

namespace Vrell {
namespace {

constexpr float kWrongWayDegrees = 90;
constexpr float kStraightDegrees = 5;
constexpr float kStandingKmh = 1;

}  // namespace

using UI::GameEventSystem;

int ParkingPrecisionDestination::hitColsCount() const {
    const auto holdsPlayer = [](const OnPlayerTriggerEvent* detector) { return detector && detector->HoldsPlayer(); };
    return static_cast<int>(std::ranges::count_if(allDetectors, holdsPlayer));
}

void ParkingPrecisionDestination::OnPlayerEnteredZone(Collider& other) {
    GameEventSystem::TriggerPlayerEnteredParkingZone(&GetTransform());
    playerColliders.emplace_back(other);
    player = other.GetTransform();

    // In a zone with yaw 10, a vehicle at 170 is off by 160 and refused, while one at 60 is off by
    // 50 and accepted. The root is measured because a collider may be turned within the vehicle.
    const bool refused = useReverseCheck && YawError(player->Root()) >= kWrongWayDegrees;
    for (OnPlayerTriggerEvent* detector : allDetectors) {
        if (detector) detector->ShouldInvoke = !refused;
    }
    // A refusal does not arm the timer, so the heading is judged again only when a further
    // collider enters.
    if (refused) return GameEventSystem::TriggerParkingReverseRequired();
    startTimer = true;
}

void ParkingPrecisionDestination::OnColliderExited(Collider& other) {
    // A vehicle has several colliders, and has left only with the last of them.
    const auto hasLeft = [&](const Collider* collider) { return !collider || collider == &other; };
    // Erasing nothing means that the collider was never recorded, such as one of another vehicle.
    // With three recorded, the first two exits stop here and the third goes on.
    if (reached || std::erase_if(playerColliders, hasLeft) == 0 || !playerColliders.empty()) return;
    GameEventSystem::TriggerPlayerExitedParkingZone();
    startTimer = false;
    GameEventSystem::TriggerParkingPrecisionClosed();
}

void ParkingPrecisionDestination::OnFrame() {
    if (reached || !startTimer) return;
    const CarController* vehicle = PlayerVehicles::Active();
    const bool isStanding = !useSpeedCheck || (vehicle && vehicle->Speed() < kStandingKmh);
    const bool isStraight = !useAngleCheck || (vehicle && YawError(vehicle->GetTransform()) < kStraightDegrees);
    // Raised on each frame in which the vehicle is not straight, so listeners must cope with
    // repeats.
    if (vehicle && !isStraight) GameEventSystem::TriggerParkingPrecisionRequired();
    // Without detectors this compares 0 with 0, and the other checks alone decide.
    if (isStanding && isStraight && hitColsCount() >= std::ssize(allDetectors)) Park();
}

float ParkingPrecisionDestination::YawError(const Transform& vehicle) const {
    // DeltaAngle takes the short way round the circle: yaws of 358 and 2 differ by 4, not 356, and
    // so pass as straight.
    return std::abs(DeltaAngle(vehicle.EulerAngles().y, GetTransform().EulerAngles().y));
}

void ParkingPrecisionDestination::Park() {
    for (MeshRenderer* marker : allDetectorsMeshes) {
        if (marker) marker->SetEnabled(false);
    }
    startTimer = false;
    // The vehicle is held before CompleteLevel tells the listeners, and CompleteLevel sets
    // reached, which ends the checks in OnFrame.
    if (StopPlayer::instance) StopPlayer::instance->StopPlayerStayKinematic(GetTransform());
    CompleteLevel(player);
}

}  // namespace Vrell
