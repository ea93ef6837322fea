/*
 * Checks the installed levels as data, without playing them. The fixture installs the content
 * before each test, and the tests then read it back through the shared level and vehicle
 * catalogues. One test holds each mode to a fixed number of complete levels with names of their
 * own, so adding or removing a level means changing the counts here. The other adds up what the
 * levels pay and weighs it against a truck and its upgrades.
 */
#include <numeric>
#include <set>

#include "content/scenes/Install.h"
#include "game/catalogue/LevelDataset.h"
#include "game/catalogue/VehicleDatabase.h"
#include "game/menus/garage/CarDataManager.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using namespace Vrell;
using enum ModeType;

namespace {

class LevelCatalogueTest : public EngineTest {
protected:
    LevelCatalogueTest() { Content::Install(); }
};

TEST_F(LevelCatalogueTest, EveryModeHasTheLevelsThatItsAchievementsCountAndEachLevelIsComplete) {
    const auto catalogue = LevelDataset::Instance();
    ASSERT_TRUE(catalogue);
    // The achievements reach their last grant on the last of these.
    const std::vector<std::pair<ModeType, std::size_t>> counts{{Career, 36},    {EasyParking, 20}, {HardParking, 20},
                                                               {StuntMode, 36}, {QDX, 8},          {FreeRoam, 4}};
    ASSERT_EQ(catalogue->allModes.size(), counts.size());
    // One set serves all the modes, so a name that two modes share fails just like a repeat within
    // one.
    std::set<std::string> names;
    for (const auto& [mode, count] : counts) {
        const auto profile = catalogue->GetMode(mode);
        ASSERT_TRUE(profile) << ToString(mode);
        ASSERT_EQ(profile->levels.size(), count) << ToString(mode);
        for (const auto& level : profile->levels) {
            SCOPED_TRACE(level->levelName);
            EXPECT_TRUE(names.insert(level->levelName).second) << "a second level of this name";
            EXPECT_FALSE(level->MainSceneName().empty());
            EXPECT_TRUE(level->levelIcon);
            EXPECT_TRUE(level->missionTemplate);
        }
    }
}

TEST_F(LevelCatalogueTest, RewardsRiseAndFinishingTheGamePaysForAGoodTruckFullyUpgraded) {
    constexpr int kJobPay = 2000;
    int earned = 0;
    for (const auto& mode : LevelDataset::Instance()->allModes) {
        if (mode->modeType == FreeRoam) continue;
        // Jobs pay the same whatever their level says.
        if (mode->modeType == Career || mode->modeType == QDX) {
            // With the 36 career and 8 QDX levels that the test above requires, this adds 44 *
            // 2000 = 88000.
            earned += kJobPay * static_cast<int>(mode->levels.size());
            continue;
        }
        for (std::size_t i = 0; i < mode->levels.size(); ++i) {
            earned += mode->levels[i]->rewardAmount;
            // Rewards may stay level but not fall. The comparison starts afresh in each mode,
            // whose first level has none before it.
            if (i > 0) {
                EXPECT_GE(mode->levels[i]->rewardAmount, mode->levels[i - 1]->rewardAmount) << i;
            }
        }
    }
    const CarDataManager garage;
    int upgrades = 0;
    for (const auto* costs : {&garage.powerCosts, &garage.handlingCosts, &garage.brakesCosts}) {
        // The total so far goes in as the initial value, so one sum runs through all three lists.
        upgrades = std::accumulate(costs->begin(), costs->end(), upgrades);
    }
    // A good truck: the fifth dearest of the twenty.
    const int goodTruck = VehicleDatabase::Instance()->GetVehicle(15)->vehiclePrice;
    EXPECT_GE(earned, goodTruck + upgrades);
}

}  // namespace
