#include "content/missions/StrandingWatch.h"

#include "content/environments/Environments.h"
#include "engine/physics/WheelCollider.h"
#include "engine/scene/Time.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/events/GameEventSystem.h"
#include "game/rules/ModeRules.h"
#include "game/vehicles/VehicleDamageController.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

constexpr float kLeastUpright = 0.5f;  // The cosine of the lean.
constexpr float kLowest = Environments::kWaterLevel - 0.5f;
constexpr float kUpsetPatience = 2;
/// Longer than a revive offer takes to stop the clock.
constexpr float kDisabledPatience = 3;

/// Counts the time for which a condition has held, and answers true whenever that reaches `patience`.
bool HasLasted(bool condition, float patience, float& seconds) {
    seconds = condition ? seconds + Time::Delta() : 0;
    if (seconds < patience) return false;
    seconds = 0;
    return true;
}

/// Lying on its chassis, as over the edge of a raised road, with too few wheels down to get off again.
bool IsBeached(const CarController& truck) {
    const auto hanging = std::ranges::count_if(truck.Wheels(), [](const auto& wheel) { return !wheel->IsGrounded(); });
    return truck.Speed() < 2 && hanging >= 2;
}

}  // namespace

void StrandingWatch::OnFrame() {
    const CarController* truck = PlayerVehicles::Active();
    if (!truck || truck->Body().isKinematic) return;

    const Transform& pose = truck->GetTransform();
    const bool isUpset = pose.Up().y < kLeastUpright || pose.Position().y < kLowest || IsBeached(*truck);
    if (HasLasted(isUpset, kUpsetPatience, secondsUpset)) UI::GameEventSystem::TriggerPlayerResetRequested();

    const bool isDisabled = truck->fuel <= 0 || VehicleDamageController::Instance()->Health() <= 0;
    const bool hasStopped = truck->Speed() < 1;
    if (HasLasted(isDisabled && hasStopped, kDisabledPatience, secondsDisabled))
        LevelArchitecture::ModeRules::TriggerFailure();
}

}  // namespace Vrell::Content
