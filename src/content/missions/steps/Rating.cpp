/*
 * Turns two kinds of entry from a mission file into the star rating of a level plan, checking that
 * the numbers rise before they are stored.
 */
#include "content/missions/steps/Rating.h"

#include "game/rules/StarCriteriaKinds.h"

using namespace Engine;

namespace Vrell::Content {

void ReadLimits(const Json& value, LevelPlan& plan) {
    const auto limits = value.As<std::vector<int>>();
    // The first two may be equal, but failure has to lie above both: 0, 0, 1 passes and 2, 2, 2
    // does not.
    if (limits.size() != 3 || limits[0] < 0 || limits[1] < limits[0] || limits[2] <= limits[1]) {
        value.Fail("expected three rising limits: for three stars, for two, and for failure");
    }
    plan.data.threeStarPenaltyLimit = limits[0];
    plan.data.twoStarPenaltyLimit = limits[1];
    plan.data.totalHitsAllowed = limits[2];
}

void ReadStarTimes(const Json& value, LevelPlan& plan) {
    const auto seconds = value.As<Vec2>();
    if (seconds.x <= 0 || seconds.y < seconds.x) value.Fail("expected two rising times: for three stars and for two");
    const auto criteria = std::make_shared<LevelArchitecture::TimeStarCriteria>();
    criteria->threeStarTime = seconds.x;
    criteria->twoStarTime = seconds.y;
    plan.data.starCriteria = criteria;
}

}  // namespace Vrell::Content
