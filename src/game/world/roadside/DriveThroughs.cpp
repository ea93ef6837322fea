/*
 * Runs roadside triggers: an entering collider is tested for the player, the trigger's object is
 * switched off, and `OnPlayerPassed` applies the effect. Check posts judge the active vehicle's
 * speed or the seat belt and end in `Fine` or `Reward`, while pickups give cash, fuel or a repair.
 * Cash changes go through `ChangeCash`, which announces, limits and saves them; fuel is added
 * straight to the vehicle.
 */
#include "game/world/roadside/DriveThroughs.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/physics/Collider.h"
#include "engine/ui/text/Text.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/events/GameEventSystem.h"
#include "game/profile/SaveManager.h"
#include "game/utility/Layers.h"
#include "game/vehicles/VehicleDamageController.h"

using namespace Engine;
using Vrell::UI::GameEventSystem;

namespace Vrell {
namespace {

constexpr float kSpeedTolerance = 2;  // km/h
constexpr int kSpeedFine = 50;
constexpr int kSpeedReward = 100;
constexpr int kBeltFine = 100;
constexpr int kBeltReward = 200;
constexpr float kButtonLitres = 10;

/// A fine takes no more than there is.
void ChangeCash(int amount, const std::string& message) {
    GameEventSystem::TriggerObjectiveUpdated(message);
    int& cash = SaveManager::Data().cash;
    // With 30 in hand, a fine of 50 gives -20, which is raised to 0. The saturating addition keeps
    // a large bonus from wrapping round.
    cash = std::max(SaturatingAdd(cash, amount), 0);
    SaveManager::Save();
}

void Fine(int amount, std::string_view offence) {
    // The fine is passed as a positive number and negated only for the balance, so the message
    // shows it without a sign.
    ChangeCash(-amount, fmt::format("{} fine: {}$", offence, amount));
    GameEventSystem::TriggerRulesViolation();
}

void Reward(int amount, std::string_view merit) {
    ChangeCash(amount, fmt::format("Great! {} bonus added: {}$", merit, amount));
    GameEventSystem::TriggerRulesFollowing();
}

void Refuel(float litres) {
    GameEventSystem::TriggerObjectiveUpdated("Bonus fuel added.");
    // Without an active vehicle the message still appears, but no fuel is added.
    if (CarController* vehicle = PlayerVehicles::Active()) vehicle->fuel += litres;
}

}  // namespace

void DriveThrough::OnColliderEntered(Collider& other) {
    // The collider may belong to a child of the vehicle, so the root of its hierarchy is tested as
    // well.
    if (!IsPlayer(other.Owner()) && !IsPlayer(other.GetTransform().Root().Owner())) return;
    // This precedes the effect, so `OnPlayerPassed` runs on an inactive object and must not count
    // on later frames of its own.
    Owner().SetActive(false);
    OnPlayerPassed();
}

void CheckPost::FindComponent() {
    textToset = Owner().GetComponentInChildren<Text>();
}

void CheckPost::OnFirstFrame() {
    if (!textToset) return;
    if (checkSeatBelt) textToset->SetText("Check Post");
    // With both flags set this text replaces the one above, which agrees with `OnPlayerPassed`,
    // where speed is tested first.
    if (checkSpeed) textToset->SetText(fmt::format("Speed Limit: {}", speedLimit));
}

void CheckPost::OnPlayerPassed() {
    if (checkSpeed) {
        const CarController* vehicle = PlayerVehicles::Active();
        const float speed = vehicle ? vehicle->Speed() : 0;
        // At a limit of 60, exactly 62 still earns the reward and anything above is fined. With no
        // active vehicle the speed counts as 0.
        if (speed > static_cast<float>(speedLimit) + kSpeedTolerance)
            return Fine(kSpeedFine, fmt::format("Speed Limit ({})", speedLimit));
        Reward(kSpeedReward, "In speed limit");
    } else if (checkSeatBelt) {
        if (!GameEventSystem::IsSeatbeltOn()) return Fine(kBeltFine, "Seat belt");
        Reward(kBeltReward, "Seat belt");
    }
}

void BonusItems::FuelOnButton() {
    Refuel(kButtonLitres);
    GameEventSystem::TriggerBonusFuelCollected();
}

void BonusItems::OnPlayerPassed() {
    if (isMoney) {
        ChangeCash(moneyToGive, fmt::format("Bonus cash: {}$ added.", moneyToGive));
        Show(particleEffectMoney);
        GameEventSystem::TriggerBonusCashCollected();
    } else if (isFuel) {
        Refuel(fuelToGive);
        Show(particleEffectFuel);
        GameEventSystem::TriggerBonusFuelCollected();
    } else if (isService) {
        GameEventSystem::TriggerObjectiveUpdated("Bonus service of truck.");
        VehicleDamageController::Instance()->BonusHealth();
        Show(particleEffectService);
        GameEventSystem::TriggerBonusServiceCollected();
    }
}

void BonusItems::Show(const Template& effect) const {
    if (effect) effect.Instantiate(GetTransform().Position(), {});
}

}  // namespace Vrell
