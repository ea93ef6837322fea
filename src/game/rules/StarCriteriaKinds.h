#pragma once

#include "game/catalogue/StarCriteria.h"

namespace Vrell::LevelArchitecture {

/// 3, 2 or 1 stars for a measure of which less is better. A limit itself still earns its stars.
template <class Measure>
constexpr int StarsWithin(Measure measured, Measure threeStarLimit, Measure twoStarLimit) {
    if (measured <= threeStarLimit) return 3;
    return measured <= twoStarLimit ? 2 : 1;
}

/// Rates the cargo's health. Nothing damages cargo, so that is always 100.
class CargoStarCriteria : public StarCriteria {
public:
    float threeStarCargoHealth = 90;
    float twoStarCargoHealth = 70;

    int EvaluateStars(const LevelData& level) const override;
};

/// Rates the hits: those of the parking rules where they apply, or else the vehicle's damage.
class PenaltyStarCriteria : public StarCriteria {
public:
    int threeStarPenalties = 0;
    int twoStarPenalties = 2;

    int EvaluateStars(const LevelData& level) const override;
};

/// Rates the profile's lifetime score.
class ScoreStarCriteria : public StarCriteria {
public:
    float threeStarScore = 5000;
    float twoStarScore = 2500;

    int EvaluateStars(const LevelData& level) const override;
};

/// Rates the stunts clock where there is one, or else the seconds since the game scene was loaded.
class TimeStarCriteria : public StarCriteria {
public:
    float threeStarTime = 30;
    float twoStarTime = 60;

    int EvaluateStars(const LevelData& level) const override;
};

}  // namespace Vrell::LevelArchitecture
