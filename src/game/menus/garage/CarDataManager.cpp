/*
 * Turns the saved upgrade stages of the current vehicle into stats and prices, and moves the
 * player's coins. A stat's name goes through FindStat, which yields pointers to the saved stage
 * and to the matching price list; GetUpgradeCost reads through them, and UpgradeStat also raises
 * the stage through them. Both spending and earning end in SetCash, which stores, saves and
 * announces the balance. An upgrade pays first and raises the stage afterwards, so it needs a
 * second save of its own.
 */
#include "game/menus/garage/CarDataManager.h"

#include <cctype>

#include "engine/core/Log.h"
#include "game/events/GameEventSystem.h"
#include "game/menus/garage/GarageVehicleManager.h"
#include "game/profile/SaveManager.h"
#include "game/utility/FirstInstance.h"
#include "game/views/modal/ModalWindow.h"

using namespace Engine;
using Vrell::UI::GameEventSystem;

namespace Vrell {
namespace {

// At this stage GetUpgradeCost answers kNotForSale, even if a price list has more entries.
constexpr int kLastStage = 3;

VehicleSaveData& CurrentRecord() {
    return SaveManager::GetVehicleData(GarageVehicleManager::CurrentId());
}

// The saturating addition keeps a stage at the top of the int range from overflowing.
float NextValue(float base, float maximum, int stage) {
    return StatAtStage(base, maximum, SaturatingAdd(stage, 1));
}

// The new balance is stored before the event goes out, so a listener that reads the profile finds
// the same value as the one it is handed.
void SetCash(int cash) {
    SaveManager::Data().cash = cash;
    SaveManager::Save();
    GameEventSystem::TriggerCoinsUpdated(cash);
}

}  // namespace

// Both pointers are borrowed: the stage lives in the vehicle's save record, so writing through it
// changes the profile's data, and the costs belong to the component.
struct CarDataManager::Stat {
    std::string name;  ///< In lower case.
    int* stage;
    const std::vector<int>* costs;
};

void CarDataManager::OnCreate() {
    Utils::ClaimInstance(instance, *this);
}

std::optional<CarStats> CarDataManager::GetActiveVehicleStats() {
    const auto car = GarageVehicleManager::CurrentProfile();
    if (!car) return {};
    const VehicleSaveData& record = CurrentRecord();
    return CarStats{
        .carId = car->name,
        .displayName = car->vehicleName,
        .price = car->vehiclePrice,
        .isUnlocked = record.isUnlocked || record.id == 0,
        .powerCurrent = StatAtStage(car->powerOfVehicle, car->maxPowerOfVehicle, record.powerStage),
        .powerNext = NextValue(car->powerOfVehicle, car->maxPowerOfVehicle, record.powerStage),
        .powerMax = car->maxPowerOfVehicle,
        .handlingCurrent = StatAtStage(car->handlingOfVehicle, car->maxHandlingOfVehicle, record.handlingStage),
        .handlingNext = NextValue(car->handlingOfVehicle, car->maxHandlingOfVehicle, record.handlingStage),
        .handlingMax = car->maxHandlingOfVehicle,
        .brakesCurrent = StatAtStage(car->brakesOfVehicle, car->maxBrakesOfVehicle, record.brakesStage),
        .brakesNext = NextValue(car->brakesOfVehicle, car->maxBrakesOfVehicle, record.brakesStage),
        .brakesMax = car->maxBrakesOfVehicle};
}

std::optional<CarDataManager::Stat> CarDataManager::FindStat(std::string_view statName) const {
    std::string name(statName);
    // The cast to unsigned char matters because std::tolower is undefined for negative values
    // other than EOF, and a plain char can be negative.
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    VehicleSaveData& record = CurrentRecord();
    if (name == "power") return Stat{name, &record.powerStage, &powerCosts};
    if (name == "handling") return Stat{name, &record.handlingStage, &handlingCosts};
    if (name == "brakes") return Stat{name, &record.brakesStage, &brakesCosts};
    return {};
}

int CarDataManager::GetUpgradeCost(std::string_view statName) const {
    const auto stat = FindStat(statName);
    // The present stage is the index of the next stage's price. For handling, stage 0 costs 7500
    // and stage 2 costs 38000, while stage 3 is the last and has no price. The index check ends
    // the upgrades early when a list is shorter.
    if (!stat || *stat->stage >= kLastStage || !HasIndex(*stat->costs, *stat->stage)) return kNotForSale;
    return (*stat->costs)[*stat->stage];
}

bool CarDataManager::UpgradeStat(std::string_view statName) const {
    const auto stat = FindStat(statName);
    const int cost = GetUpgradeCost(statName);
    if (!stat || cost == kNotForSale) return false;
    // A successful call has already deducted, saved and announced the coins, so it must come after
    // the check for kNotForSale.
    if (!TrySpendCoins(cost)) {
        Log::Warning("[CarDataManager] Insufficient balance for this upgrade.");
        const auto body = fmt::format(
            "You need more coins to upgrade {}. Play the game to get more coins or visit the store.", statName);
        ToastModalWindow::Create(true).SetHeader("Not Enough Coins").SetBody(body).Show();
        return false;
    }
    // The payment is saved by now but the new stage is not; the save below stores it.
    ++*stat->stage;
    GameEventSystem::TriggerVehicleUpgraded();
    GameEventSystem::TriggerVehicleUpgradedWithStat(stat->name);
    SaveManager::Save();
    Log::Info("[CarDataManager] Upgraded '{}'! Remaining balance: {}", statName, SaveManager::Data().cash);
    return true;
}

bool CarDataManager::TrySpendCoins(int amount) {
    // A balance equal to the amount is enough: 10000 coins pay for a 10000 upgrade and leave 0.
    if (SaveManager::Data().cash < amount) return false;
    SetCash(SaturatingSubtract(SaveManager::Data().cash, amount));
    return true;
}

void CarDataManager::AddCoins(int amount) {
    SetCash(SaturatingAdd(SaveManager::Data().cash, amount));
}

void CarDataManager::Init() {
    GameEventSystem::TriggerCoinsUpdated(SaveManager::Data().cash);
}

}  // namespace Vrell
