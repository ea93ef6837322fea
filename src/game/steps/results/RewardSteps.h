#pragma once

#include "game/catalogue/LevelDataset.h"
#include "game/mission/MissionStep.h"

namespace Vrell::LevelArchitecture::MissionSystem::Steps {

/// Base of the steps that rate the run, pay for it, unlock the next level and save the profile. They work unseen: the
/// hub hears of no start, and the step's object stays as it is.
class RewardStep : public MissionStep {
public:
    struct Earnings {
        int cash = 0;
        int stars = 0;
    };

    float delayBeforeComplete = 0.5f;

    /// Of this run alone, once it has been rated. The profile keeps the best stars of all runs.
    const Earnings& Earned() const { return earned; }

    void StartStep() override;
    void CalculateAndSaveRewards();

protected:
    static constexpr int kStandardReward = 2000;

    /// What the level's own limits are compared with, when it has no star criteria.
    virtual float Penalty() const = 0;
    /// `level` is null when the catalogue does not have it.
    virtual Earnings PayAndRate(const LevelData* level) const;

    int Rate(const LevelData* level) const;
    static void Pay(int reward);

private:
    Earnings earned;
};

/// For career levels: rates the vehicle's damage, and pays the same for every level.
class CalculateRewardsStep : public RewardStep {
protected:
    float Penalty() const override;
    Earnings PayAndRate(const LevelData* level) const override;
};

/// Rates the hits that the parking rules counted.
class CalculateParkingRewardsStep : public RewardStep {
protected:
    float Penalty() const override;
};

/// Rates the seconds on the stunts clock.
class CalculateStuntsRewardsStep : public RewardStep {
protected:
    float Penalty() const override;
};

}  // namespace Vrell::LevelArchitecture::MissionSystem::Steps
