#pragma once

#include "game/catalogue/LevelDataset.h"
#include "game/mission/MissionStep.h"

namespace Vrell::LevelArchitecture::MissionSystem::Steps {

/// Base of the steps that rate the run, pay for it, unlock the next level and save the profile. They work unseen: the
/// hub hears of no start, and the step's object stays as it is.
class RewardStep : public MissionStep {
public:
    float delayBeforeComplete = 0.5f;

    void StartStep() override;
    void CalculateAndSaveRewards();

protected:
    static constexpr int kStandardReward = 2000;

    /// What the level's own limits are compared with, when it has no star criteria.
    virtual float Penalty() const = 0;
    /// Pays, and answers the stars. `level` is null when the catalogue does not have it.
    virtual int PayAndRate(const LevelData* level) const;

    int Rate(const LevelData* level) const;
    static void Pay(int reward);
};

/// For career levels: rates the vehicle's damage, and pays the same for every level.
class CalculateRewardsStep : public RewardStep {
protected:
    float Penalty() const override;
    int PayAndRate(const LevelData* level) const override;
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
