/*
 * Turns a measure of play into 1 to 3 stars. Each criterion picks its number, and StarsWithin
 * compares it with two limits, directly where less is better and through StarsReaching where more
 * is.
 */
#include "game/rules/StarCriteriaKinds.h"

#include "engine/scene/Scenes.h"
#include "game/profile/SaveManager.h"
#include "game/rules/ParkingModeManager.h"
#include "game/rules/StuntsModeManager.h"
#include "game/vehicles/VehicleDamageController.h"

using namespace Engine;

namespace Vrell::LevelArchitecture {
namespace {

// Negating all three values turns "at least" into "at most", so a goal itself still earns its
// stars: 70 against goals of 90 and 70 compares -70 with -90, then -70 with -70, and gives 2.
int StarsReaching(float measured, float threeStarGoal, float twoStarGoal) {
    return StarsWithin(-measured, -threeStarGoal, -twoStarGoal);
}

}  // namespace

int CargoStarCriteria::EvaluateStars(const LevelData& /*level*/) const {
    constexpr float kCargoHealth = 100;
    return StarsReaching(kCargoHealth, threeStarCargoHealth, twoStarCargoHealth);
}

int PenaltyStarCriteria::EvaluateStars(const LevelData& /*level*/) const {
    const auto* parking = ParkingModeManager::Instance();
    const int hits = parking ? parking->HitsCount() : VehicleDamageController::Instance()->hitCounter;
    return StarsWithin(hits, threeStarPenalties, twoStarPenalties);
}

int ScoreStarCriteria::EvaluateStars(const LevelData& /*level*/) const {
    return StarsReaching(static_cast<float>(SaveManager::Data().score), threeStarScore, twoStarScore);
}

int TimeStarCriteria::EvaluateStars(const LevelData& /*level*/) const {
    const auto* stunts = StuntsModeManager::Instance();
    return StarsWithin(stunts ? stunts->ElapsedTime : Scenes::SecondsSinceLoad(), threeStarTime, twoStarTime);
}

}  // namespace Vrell::LevelArchitecture
