/*
 * Loads environments into the engine and probes them with physics queries. A spot counts as open
 * when a ray finds ground close to its height and a raised box above it meets nothing. The road
 * test applies this along the paths of a simulated trailer and over the yards, while the arena
 * test asks for free middles.
 */
#include "content/environments/Environments.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineTest.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

class EnvironmentsTest : public EngineTest {
protected:
    void Enter(std::string_view scene) {
        Environments::Register();
        Scenes::Load(scene);
        Frames(2);
    }

    static testing::AssertionResult IsOpenGround(const Spot& spot, const Vec2& size) {
        constexpr float kLessThanAKerb = 0.08f;
        const auto failure = [&] {
            return testing::AssertionFailure() << "at " << spot.position.x << ", " << spot.position.z << ": ";
        };
        const auto ground = Physics::Raycast(spot.position + kUp * 5.0f, -kUp, 10);
        if (!ground) return failure() << "no ground";
        const float step = ground->point.y - spot.position.y;
        if (std::abs(step) > kLessThanAKerb) return failure() << "the ground is off by " << step;
        // At 4.6 high and centred 2.7 up, the box spans 0.4 to 5 above the spot, so level ground
        // does not count as an obstacle.
        const auto inTheWay = Physics::OverlapBox(spot.position + kUp * 2.7f, {size.x, 4.6f, size.y}, spot.Rotation());
        if (!inTheWay.empty()) return failure() << inTheWay.front()->Owner().name << " is in the way";
        return testing::AssertionSuccess();
    }
};

/// Every way through every junction, which takes in every lane.
std::vector<Points> AllRoutes(const RoadMap& map) {
    std::vector<std::vector<std::string>> neighbours(map.Junctions().size());
    for (const Road& road : map.Roads()) {
        for (const int end : {0, 1})
            neighbours[road.junctions[end]].push_back(map.Junctions()[road.junctions[1 - end]].name);
    }
    for (const Yard& yard : map.Yards()) neighbours[yard.junction].push_back(yard.name);
    std::vector<Points> routes;
    for (std::size_t i = 0; i < neighbours.size(); ++i) {
        for (const std::string& from : neighbours[i]) {
            for (const std::string& to : neighbours[i]) {
                // A junction with three neighbours gives 3 x 2 = 6 routes, as turning back the way
                // one came is left out.
                if (from != to) routes.push_back(map.Route({from, map.Junctions()[i].name, to}));
            }
        }
    }
    return routes;
}

TEST_F(EnvironmentsTest, TheLongestTrailerFollowsEveryLaneWithoutLeavingTheRoadOrTouchingAnything) {
    constexpr float kKingpinToAxle = 10;
    for (const std::string_view scene : Environments::kWithRoads) {
        SCOPED_TRACE(scene);
        Enter(scene);
        for (const Points& route : AllRoutes(*Environments::MapOf(scene))) {
            Vec3 axle = route.front();
            for (std::size_t i = 0; i < route.size(); ++i) {
                // The axle is dragged: it lies on the line from the kingpin to its former place,
                // at most 10 away, and so cuts the corner in bends.
                axle = MoveTowards(route[i], axle, kKingpinToAxle);
                // The axle has to move at every point, since its place depends on the one before,
                // but only each third point is probed.
                if (i % 3 != 0) continue;
                const float yaw = Engine::YawOf(route[i] - axle);
                ASSERT_TRUE(IsOpenGround({route[i], yaw}, {5, 6}));
                ASSERT_TRUE(IsOpenGround(Spot{axle, yaw}.Moved(1.3f, 0), {2, 6}));
            }
        }
        // The yards are tested half a unit in from each edge.
        for (const Yard& yard : Environments::MapOf(scene)->Yards())
            EXPECT_TRUE(IsOpenGround(yard.centre, yard.size - 1.0f));
    }
}

TEST_F(EnvironmentsTest, TheArenasLeaveTheirMiddleToTheLevel) {
    Enter(Environments::kParkingYard);
    EXPECT_TRUE(IsOpenGround({}, Vec2(2 * Environments::kParkingYardReach)));

    Enter(Environments::kStuntArena);
    const Vec3 surface = kUp * Environments::kWaterLevel;
    const Vec3 arena{2 * Environments::kStuntArenaReach, 2, 2 * Environments::kStuntArenaReach};
    EXPECT_THAT(Physics::OverlapBox(surface, arena, {}), testing::IsEmpty());
    // The same box with triggers counted finds exactly one, so the surface holds a single trigger
    // and nothing solid.
    EXPECT_THAT(Physics::OverlapBox(surface, arena, {}, {.includeTriggers = true}), testing::SizeIs(1));
}

}  // namespace
}  // namespace Vrell::Content
