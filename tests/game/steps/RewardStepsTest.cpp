/*
 * Checks how reward steps pay a finished level, rate it in stars and store both in the profile.
 * The reward tests select a level, put the mode manager or criteria it is rated by in place, and
 * then let the mission run the step or call CalculateAndSaveRewards directly. Results are read
 * back through SaveManager. The last test asks the star criteria themselves, without a step.
 */
#include "engine/physics/Collision.h"
#include "engine/scene/Scenes.h"
#include "game/rules/ParkingModeManager.h"
#include "game/rules/StarCriteriaKinds.h"
#include "game/rules/StuntsModeManager.h"
#include "game/steps/results/RewardSteps.h"
#include "game/vehicles/VehicleDamageController.h"
#include "tests/game/mission/MissionTest.h"

using namespace Engine;

namespace Vrell::LevelArchitecture::MissionSystem::Steps {
namespace {

class RewardStepsTest : public MissionTest {
protected:
    static int& SavedStars(ModeType mode, int level) {
        return SaveManager::GetLocalLevelData(static_cast<int>(mode), level).starsAchieved;
    }
};

TEST_F(RewardStepsTest, AParkedLevelIsPaidRatedAndUnlocksTheNextOnDisk) {
    SelectLevel(ModeType::EasyParking, 1).rewardAmount = 700;
    Spawn<ParkingModeManager>();
    // Frames would otherwise start the mission before the hit below has been counted.
    director.playOnAwake = false;
    auto& step = AddStep<CalculateParkingRewardsStep>();
    Note(Hub::OnMissionStepStarted, "started");
    Note(Hub::OnLevelCompleted, "level completed");
    Frames();
    Hub::TriggerVehicleHit({});
    director.StartMission();

    // Loading the profile again makes the checks below speak for the file on disk, not for what is
    // still in memory.
    SaveManager::Load();
    EXPECT_EQ(SaveManager::Data().cash, 1200);
    EXPECT_EQ(SaveManager::Data().score, 1200);
    EXPECT_EQ(SaveManager::Data().levelsCleared, 1);
    EXPECT_EQ(SavedStars(ModeType::EasyParking, 1), 2);
    EXPECT_EQ(SaveManager::GetModeData(ModeType::EasyParking).highestUnlockedLevelIndex, 2);
    EXPECT_TRUE(SaveManager::GetLevelData(2).isUnlocked);
    EXPECT_THAT(heard, testing::ElementsAre("level completed"));
    // Paying and saving happen as the step starts, but the step itself stays open a little longer.
    EXPECT_FALSE(step.IsComplete());
    RunFor(0.6f);
    EXPECT_TRUE(step.IsComplete());
}

TEST_F(RewardStepsTest, AWorseRunTakesNothingAway) {
    LevelData& level = SelectLevel(ModeType::StuntMode);
    level.threeStarPenaltyLimit = 30;
    level.twoStarPenaltyLimit = 60;
    SaveManager::GetModeData(ModeType::StuntMode).highestUnlockedLevelIndex = 2;
    auto& clock = Spawn<StuntsModeManager>();
    auto& step = AddStep<CalculateStuntsRewardsStep>();
    // Both limits are inclusive and only a better result is stored: 60.01 seconds misses 60 and
    // earns 1 star, 60.0 earns 2, 30.0 earns 3, and the slow 90.0 leaves the 3 in place.
    for (const auto& [seconds, best] : {std::pair{60.01f, 1}, {60.0f, 2}, {30.0f, 3}, {90.0f, 3}}) {
        clock.ElapsedTime = seconds;
        step.CalculateAndSaveRewards();
        EXPECT_EQ(SavedStars(ModeType::StuntMode, 0), best) << seconds;
    }
    // Finishing level 0 opens index 1 at most, which must not pull the stored 2 back.
    EXPECT_EQ(SaveManager::GetModeData(ModeType::StuntMode).highestUnlockedLevelIndex, 2);
}

TEST_F(RewardStepsTest, OnlyACareerLevelIsPaidBeforeItsScoreIsRatedAndAlwaysTheSame) {
    LevelData& level = SelectLevel(ModeType::Career);
    level.rewardAmount = 9000;
    level.starCriteria = std::make_shared<ScoreStarCriteria>();
    // A score of 2500 cannot contain the 9000 set above, so this step ignores the level's own
    // amount.
    AddStep<CalculateRewardsStep>().CalculateAndSaveRewards();
    EXPECT_EQ(SaveManager::Data().score, 2500);
    EXPECT_EQ(SavedStars(ModeType::Career, 0), 2);

    // The parking step does pay the level's amount: 2500 + 9000 = 11,500.
    AddStep<CalculateParkingRewardsStep>().CalculateAndSaveRewards();
    EXPECT_EQ(SaveManager::Data().score, 11'500);
    EXPECT_EQ(SavedStars(ModeType::Career, 0), 2);
}

TEST_F(RewardStepsTest, TheLevelEndsEvenWhenTheProfileCannotBeWritten) {
    SelectLevel(ModeType::Career);
    const auto file = DataFolder() / SaveManager::kFileName;
    std::filesystem::remove(file);
    // A directory with something in it now holds the profile's name, so no file can be written
    // there.
    std::filesystem::create_directories(file / "in the way");
    auto& step = AddStep<CalculateRewardsStep>();
    RunFor(0.6f);
    EXPECT_TRUE(TakeError(SaveManager::kFileName));
    EXPECT_TRUE(step.IsComplete());
}

TEST_F(RewardStepsTest, CriteriaFallBackToTheDamageAndTheScenesAgeOutsideTheirModes) {
    const LevelData level;
    for (const auto& [hits, stars] : {std::pair{0, 3}, {2, 2}, {3, 1}}) {
        VehicleDamageController::Instance()->hitCounter = hits;
        EXPECT_EQ(PenaltyStarCriteria().EvaluateStars(level), stars) << hits;
    }
    // From here the criteria ask the manager. The hitCounter is still 3 and would give 1 star.
    Spawn<ParkingModeManager>();
    EXPECT_EQ(PenaltyStarCriteria().EvaluateStars(level), 3);

    TimeStarCriteria byTime;
    byTime.threeStarTime = 1;
    // These two seconds pass in the old scene. Counted in, they would already break the one-second
    // limit; counted from the load, 0.9 keeps 3 stars and 1.1 drops to 2.
    RunFor(2);
    Scenes::Register("Game", [] {});
    Scenes::Load("Game");
    RunFor(0.9f);
    EXPECT_EQ(byTime.EvaluateStars(level), 3);
    RunFor(0.2f);
    EXPECT_EQ(byTime.EvaluateStars(level), 2);
}

}  // namespace
}  // namespace Vrell::LevelArchitecture::MissionSystem::Steps
