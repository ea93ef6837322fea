/*
 * Checks the geometry of the road maps without loading a scene: routes between yards, spots beside
 * the road, and the refusal of unknown names. Bends and slopes are measured from point to point
 * along each route.
 */
#include "content/environments/Environments.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

using RoadMapTest = EngineTest;

TEST_F(RoadMapTest, EveryYardIsReachedFromEveryOtherWithoutATightBendOrASteepHill) {
    for (const std::string_view scene : Environments::kWithRoads) {
        const RoadMap& map = *Environments::MapOf(scene);
        for (const Yard& from : map.Yards()) {
            for (const Yard& to : map.Yards()) {
                SCOPED_TRACE(std::string(scene) + ": " + from.name + " to " + to.name + " and back");
                // The way back is part of the route, so the turn at the other yard is measured
                // too.
                const Points route = map.Route({from.name, to.name, from.name});
                EXPECT_LT(glm::distance(route.front(), from.Gate().position), Road::kHalfWidth);
                EXPECT_LT(glm::distance(route.back(), from.Gate().position), Road::kHalfWidth);
                for (std::size_t i = 2; i < route.size(); ++i) {
                    const Vec3 step = route[i] - route[i - 1];
                    const float turn = glm::radians(Angle(step, route[i - 1] - route[i - 2]));
                    // Turn per length is the curvature, so the radius must exceed 13: a turn of
                    // 0.07 over a step of 1 gives about 14.3 and passes, while 0.08 gives 12.5 and
                    // fails.
                    ASSERT_LT(turn / glm::length(step), 1 / 13.0f) << "at " << route[i].x << ", " << route[i].z;
                    ASSERT_LT(std::abs(step.y) / glm::length(step), 0.09f);
                }
            }
        }
    }
}

TEST_F(RoadMapTest, RoadsideSpotsAreOnTheRightOfArrivingTrafficAndNeverInAJunction) {
    const RoadMap& city = *Environments::MapOf(Environments::kCity);
    const Vec3 middle = city.FindJunction("C2")->position;
    const std::vector<Roadside> approaches = city.Approaches("C2");
    EXPECT_EQ(approaches.size(), 4u);
    for (const Roadside& approach : approaches) {
        EXPECT_GT(approach.lane.ToLocal(middle).z, Road::kHalfWidth);
        // A negative x puts the middle of the junction to the left of the verge, so the verge is
        // on the right.
        EXPECT_LT(approach.verge.ToLocal(middle).x, -Road::kHalfWidth);
    }

    const Points straightOn = city.Route({"B2", "C2", "D2"});
    const Roadside halfway = city.Beside(straightOn, LengthOf(straightOn) / 2);
    // The point asked for is half way along the route, yet the spot has to come out beyond the
    // junction's reach.
    EXPECT_GT(halfway.verge.position.x - middle.x, Junction::kReach);
}

TEST_F(RoadMapTest, AnUnknownPlaceIsRefused) {
    EXPECT_THROW(Environments::MapOf(Environments::kCity)->Route({"Depot", "Atlantis"}), std::invalid_argument);
}

}  // namespace
}  // namespace Vrell::Content
