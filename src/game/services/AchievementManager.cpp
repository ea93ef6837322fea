/*
 * Listens to the game's events and turns them into achievement progress. Initialize makes the
 * subscriptions; the handlers then pick an id from the tables, or by stat name, and pass it to
 * AchievementSystem_Tarn, directly or through Grant for an outright unlock. No progress is kept
 * here: the fleet's share is counted afresh from the save data each time.
 */
#include "game/services/AchievementManager.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Log.h"
#include "game/events/GameEventSystem.h"
#include "game/profile/SaveManager.h"
#include "game/services/AchievementIds_Tarn.h"
#include "game/services/AchievementSystem_Tarn.h"

using namespace Engine;
using Vrell::UI::GameEventSystem;

namespace Vrell {
namespace {

using Ids = AchievementIds_Tarn;

// Vehicle ids are taken to run from 0 to 19.
constexpr int kFleetSize = 20;

struct ModeRule {
    ModeType mode;
    // Both the divisor for progress and the position that earns lastLevel.
    int levels;
    const char* firstLevel;  ///< May be null.
    const char* progress;
    const char* lastLevel;
};

constexpr std::array<ModeRule, 5> kModeRules{{
    {ModeType::Career, 36, nullptr, Ids::CareerClimber, Ids::KingOfCargo},
    {ModeType::EasyParking, 20, Ids::ParkingBeginner, Ids::ParkingProfessional, Ids::ParkingMaster},
    {ModeType::HardParking, 20, Ids::TightSpotDriver, Ids::PrecisionExpert, Ids::UltimateParkingChampion},
    {ModeType::StuntMode, 36, Ids::StuntBeginner, Ids::StuntPerformer, Ids::StuntLegend},
    {ModeType::QDX, 8, Ids::PortRookie, Ids::DockyardSpecialist, Ids::HarborMaster},
}};

// Indexed by the category's numeric value, so the order must follow the enum.
constexpr std::array<const char*, kCustomizationCategoryCount> kByCategory{
    Ids::FreshPaintJob, Ids::StylishRims,    Ids::TintedViews,  Ids::ColorfulWheels,
    Ids::CaliperStyle,  Ids::SpoilerUpgrade, Ids::IdentityPlate};

void Grant(const char* id) {
    AchievementSystem_Tarn::ReportProgress(id, 100);
}

}  // namespace

void AchievementManager::Initialize() {
    Log::Info("[AchievementManager] Initializing and subscribing to game events...");
    GameEventSystem::OnVehicleUnlocked.Subscribe(HandleVehicleUnlocked);
    GameEventSystem::OnCustomizationUnlocked.Subscribe(HandleCustomizationUnlocked);
    GameEventSystem::OnLevelCompleted.Subscribe(HandleLevelCompleted);
    GameEventSystem::OnVehicleUpgradedWithStat.Subscribe(HandleVehicleUpgraded);
}

void AchievementManager::HandleVehicleUnlocked(int /*id*/) {
    Grant(Ids::NewRideUnlocked);
    ReportFleet();
}

void AchievementManager::ReportFleet() {
    int owned = 0;
    // isUnlocked adds 1 or 0; 5 owned of 20 reports 25.
    for (int vehicle = 0; vehicle < kFleetSize; ++vehicle) owned += SaveManager::GetVehicleData(vehicle).isUnlocked;
    AchievementSystem_Tarn::ReportProgress(Ids::FleetCollector, 100.0 * owned / kFleetSize);
}

void AchievementManager::HandleCustomizationUnlocked(CustomizationCategory category, int /*id*/) {
    const auto index = static_cast<std::size_t>(category);
    // A negative value becomes huge in the cast, so this one test covers both ends.
    if (index < kByCategory.size()) Grant(kByCategory[index]);
}

void AchievementManager::HandleLevelCompleted(ModeType mode, int levelIndex) {
    const auto* rule = std::ranges::find(kModeRules, mode, &ModeRule::mode);
    if (rule == kModeRules.end()) return;
    // Counted from 1, so Career index 8 is position 9 of 36 and reports 25. At index 35 progress
    // reaches 100 and the last-level id is earned too.
    const double position = levelIndex + 1.0;
    if (levelIndex == 0 && rule->firstLevel) Grant(rule->firstLevel);
    AchievementSystem_Tarn::ReportProgress(rule->progress, 100 * position / rule->levels);
    if (position >= rule->levels) Grant(rule->lastLevel);
}

void AchievementManager::HandleVehicleUpgraded(const std::string& statName) {
    std::string stat = statName;
    // The parameter is unsigned because passing tolower a negative char would be undefined
    // behaviour.
    std::ranges::transform(stat, stat.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (stat == "power") Grant(Ids::PowerUpgrade);
    if (stat == "handling") Grant(Ids::SmoothHandling);
    if (stat == "brakes") Grant(Ids::BrakeMastery);
}

}  // namespace Vrell
