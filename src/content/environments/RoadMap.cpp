/*
 * Turns a RoadPlan into junctions, roads, yards and one-way lanes, and answers questions about
 * driving on them. The constructor resolves names to indices and claims one arm of a junction for
 * each road end or yard, throwing if an arm is taken twice. Route then joins three kinds of
 * pieces: lanes picked by ShortestWay, crossings made by Cross, and loops through yards. They fit
 * because each begins and ends in a mouth or gate, in the middle of a lane.
 */
#include "content/environments/RoadMap.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

using namespace Engine;

namespace Vrell::Content {
namespace {

constexpr float kBendRadius = 90;
constexpr float kLeadOut = 32;  ///< Metres from a junction's mouth to the corner that turns a road towards its bends.
constexpr float kRoadStep = 5;
constexpr float kRouteStep = 2;
// Tighter than the kerb, so that the tractor swings wide and leaves room for the trailer to cut in.
constexpr float kRightTurnRadius = 15;
// A left turn has its corner 27.2 from either mouth, a right turn only 20.8, so both radii fit
// within the junction.
constexpr float kLeftTurnRadius = 21;
constexpr float kYardLoopRadius = 17;

Compass NearestWay(const Vec3& direction) {
    // Adding 4 keeps the remainder from going negative: a yaw of -90 rounds to -1 and becomes 3,
    // which is West, as does 270.
    return static_cast<Compass>((std::lround(Engine::YawOf(direction) / 90) + 4) % 4);
}

// The result points into the vector, so it holds only while that does not grow. IndexOf relies on
// this to work out an index.
template <class Place>
const Place* Named(const std::vector<Place>& places, std::string_view name) {
    const auto found = std::ranges::find(places, name, &Place::name);
    return found == places.end() ? nullptr : &*found;
}

// The shift is to the right of the direction of travel, so the same line reversed gives the
// opposite lane.
Points LaneOf(const Points& centreLine) {
    Points lane;
    for (const Spot& spot : SpotsOf(centreLine)) lane.push_back(spot.ToWorld({Road::kLaneOffset, 0, 0}));
    return lane;
}

void Append(Points& route, const Points& more) {
    for (const Vec3& point : more) {
        // Neighbouring pieces share their end points. Dropping the repeats avoids steps of no
        // length, which have no direction.
        if (route.empty() || glm::distance(route.back(), point) > 0.05f) route.push_back(point);
    }
}

/// In at the gate, once round to the left, and out again.
Points LoopThrough(const Yard& yard) {
    constexpr float kLane = Road::kLaneOffset;
    // One more than the radius, so that the two corners at the back, 36 apart, have room for two
    // curves of 17. A yard has to be more than 64 deep to hold the loop.
    constexpr float kSide = kYardLoopRadius + 1;
    Points corners;
    for (const Vec2& corner : Outline{
             {kLane, 0}, {kLane, 9}, {kSide, 28}, {kSide, 64}, {-kSide, 64}, {-kSide, 28}, {-kLane, 9}, {-kLane, 0}}) {
        corners.push_back(yard.Gate().ToWorld({corner.x, 0, corner.y}));
    }
    return Filleted(corners, kYardLoopRadius);
}

Roadside BesideLane(const Spot& lane) {
    // That is 5.3 to the right of the lane, or 8.5 from the centre line: off the road, but short
    // of the verge's far edge at 11.
    return {lane, lane.Moved(Road::kHalfWidth + 1.5f - Road::kLaneOffset, 0)};
}

}  // namespace

RoadMap::RoadMap(const RoadPlan& plan) {
    // All junctions come first, because roads and yards look them up by name and the straight
    // roads search them for places on the way.
    for (const auto& junction : plan.junctions) junctions.push_back({junction.name, junction.position});
    for (const auto& road : plan.roads) {
        if (road.bends.empty()) {
            AddStraightRoads(IndexOf(road.from), IndexOf(road.to));
        } else {
            AddRoad(IndexOf(road.from), IndexOf(road.to), road.bends);
        }
    }
    for (const auto& yard : plan.yards) {
        const int junction = IndexOf(yard.junction);
        ClaimArm(junction, yard.side);
        // Moving out by half the depth puts the gate exactly in the mouth of the arm, where Cross
        // and LoopThrough meet.
        const Spot centre = junctions[junction].Mouth(yard.side).Moved(0, yard.size.y / 2);
        yards.push_back({yard.name, centre, yard.size, junction, yard.side});
    }
}

const Yard* RoadMap::FindYard(std::string_view name) const {
    return Named(yards, name);
}

const Junction* RoadMap::FindJunction(std::string_view name) const {
    return Named(junctions, name);
}

int RoadMap::IndexOf(std::string_view junction) const {
    const Junction* found = FindJunction(junction);
    if (!found) throw std::invalid_argument(fmt::format("there is no place named '{}' on this map", junction));
    return static_cast<int>(found - junctions.data());
}

void RoadMap::ClaimArm(int junction, Compass arm) {
    // Marks the arm and tests its old state in one step. Yards claim arms here too, so a road
    // cannot run through a gate.
    if (std::exchange(junctions[junction].arms[static_cast<int>(arm)], true)) {
        throw std::invalid_argument(fmt::format("two roads leave '{}' by the same arm", junctions[junction].name));
    }
}

void RoadMap::AddStraightRoads(int from, int to) {
    const Vec3 start = junctions[from].position;
    const Vec3 end = junctions[to].position;
    for (int between = 0; between < std::ssize(junctions); ++between) {
        const Vec3& place = junctions[between].position;
        // The angle is small only for a place between the two ends; beyond either end the
        // directions oppose each other. Heights are left out. "West Dock" to "Pier End" is split
        // at "Crane Road", and the rest again at "East Dock", which makes three roads.
        if (between == from || between == to || Angle(Flat(place - start), Flat(end - place)) > 0.5f) continue;
        AddStraightRoads(from, between);
        AddStraightRoads(between, to);
        return;
    }
    AddRoad(from, to, {});
}

void RoadMap::AddRoad(int from, int to, const std::vector<Vec2>& bends) {
    const Junction& first = junctions[from];
    const Junction& last = junctions[to];
    Points corners = Section(bends, Axis::Y, 0);
    // The first bend decides the arm, or the other junction where there are no bends.
    const Compass out = NearestWay((corners.empty() ? last.position : corners.front()) - first.position);
    const Compass in = NearestWay((corners.empty() ? first.position : corners.back()) - last.position);
    ClaimArm(from, out);
    ClaimArm(to, in);

    // These extra corners make a bent road leave straight along its arm before it turns. The
    // mouths go in afterwards, so they end up outermost.
    if (!corners.empty()) {
        corners.insert(corners.begin(), Flat(first.Mouth(out).Moved(0, kLeadOut).position));
        corners.push_back(Flat(last.Mouth(in).Moved(0, kLeadOut).position));
    }
    corners.insert(corners.begin(), Flat(first.Mouth(out).position));
    corners.push_back(Flat(last.Mouth(in).position));
    Points line = Resampled(Filleted(corners, kBendRadius), kRoadStep);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(line.size() - 1);
        // The easing is level at both ends, so the road meets its level junctions without a kink.
        // From 4 up to 20, a quarter of the way along is at 6.5 and the middle at 12.
        line[i].y = Lerp(first.position.y, last.position.y, glm::smoothstep(0.0f, 1.0f, along));
    }

    roads.push_back({{from, to}, {out, in}, line});
    lanes.push_back({{from, out}, {to, in}, LaneOf(line), LengthOf(line)});
    // The road and the first lane have their own copies by now, so the line can be turned round
    // for the other direction.
    std::ranges::reverse(line);
    lanes.push_back({{to, in}, {from, out}, LaneOf(line), LengthOf(line)});
}

std::vector<const RoadMap::Lane*> RoadMap::ShortestWay(int from, const Compass* start, std::string_view place) const {
    const Yard* yard = FindYard(place);
    const int goal = yard ? yard->junction : IndexOf(place);
    // Already in the yard's junction, so only the crossing into the gate is left. Having come out
    // of that same yard, the search has to find a way round instead.
    if (yard && start && from == goal && *start != yard->side) return {};

    // Lanes are the nodes of the search, since the way on from a junction depends on the way into it.
    std::multimap<float, std::vector<const Lane*>> open;
    std::vector<bool> taken(lanes.size());
    const auto branch = [&](int junction, const Compass* arm, float length, const std::vector<const Lane*>& way) {
        for (const Lane& lane : lanes) {
            if (lane.from.junction != junction || (arm && lane.from.arm == *arm)) continue;
            // Each lane also costs 48 for a junction, so of two ways of similar length the one
            // with fewer junctions wins. Skipping the arm it came in by is what rules out turning
            // back.
            open.emplace(length + lane.length + 2 * Junction::kReach, way)->second.push_back(&lane);
        }
    };
    branch(from, start, 0, {});
    while (!open.empty()) {
        // Taken out of the map whole, so that the way stays valid while branch adds longer ones.
        // The shortest comes first, so the first to end at the goal is the answer.
        const auto best = open.extract(open.begin());
        const Lane& lane = *best.mapped().back();
        if (lane.to.junction == goal) return best.mapped();
        if (taken[&lane - lanes.data()]) continue;
        taken[&lane - lanes.data()] = true;
        branch(lane.to.junction, &lane.to.arm, best.key(), best.mapped());
    }
    throw std::invalid_argument(fmt::format("no road leads from '{}' to '{}'", junctions[from].name, place));
}

void RoadMap::Cross(Points& route, int junction, Compass in, Compass out) const {
    const Spot entry = junctions[junction].Mouth(in).Moved(-Road::kLaneOffset, 0, 180);
    const Spot exit = junctions[junction].Mouth(out).Moved(Road::kLaneOffset, 0);
    const Vec3 across = entry.ToLocal(exit.position);
    // Straight across, both points are in the same lane and there is no corner to round. The two
    // arms must differ.
    if (std::abs(across.x) < 1) return Append(route, {entry.position, exit.position});
    const float radius = across.x > 0 ? kRightTurnRadius : kLeftTurnRadius;
    Append(route, Filleted({entry.position, entry.ToWorld({0, 0, across.z}), exit.position}, radius));
}

Points RoadMap::Route(const std::vector<std::string>& places) const {
    if (places.size() < 2) throw std::invalid_argument("a route needs at least two places");
    const Yard* firstYard = FindYard(places.front());
    Arrival at = firstYard ? Arrival{firstYard->junction, firstYard->side} : Arrival{IndexOf(places.front())};
    bool hasArrived = firstYard != nullptr;

    Points route;
    for (std::size_t i = 1; i < places.size(); ++i) {
        const Yard* yard = FindYard(places[i]);
        // Leaving a yard already puts the route in its junction. For "Quay", "Crane Road", "East
        // Dock" the second name is skipped, as a search for it would go round and come back.
        const bool isAlreadyThere = !yard && i == 1 && firstYard && IndexOf(places[i]) == at.junction;
        if (isAlreadyThere && places.size() > 2) continue;
        for (const Lane* lane : ShortestWay(at.junction, hasArrived ? &at.arm : nullptr, places[i])) {
            // A route that starts at a junction has no arm behind it yet, so its first lane begins
            // without a crossing.
            if (hasArrived) Cross(route, at.junction, at.arm, lane->from.arm);
            Append(route, lane->points);
            at = lane->to;
            hasArrived = true;
        }
        if (!yard) continue;
        Cross(route, at.junction, at.arm, yard->side);
        if (i + 1 < places.size()) Append(route, LoopThrough(*yard));
        // The loop ends in the gate facing out, so the next crossing enters the junction by the
        // yard's arm.
        at.arm = yard->side;
    }
    return Resampled(route, kRouteStep);
}

std::vector<Roadside> RoadMap::Approaches(std::string_view junction) const {
    const Junction& crossing = junctions[IndexOf(junction)];
    std::vector<Roadside> approaches;
    for (int arm = 0; arm < 4; ++arm) {
        if (!crossing.arms[arm]) continue;
        // One metre inside the mouth, on the incoming side and turned to face the junction. Arms
        // that lead to yards count as well.
        approaches.push_back(BesideLane(crossing.Mouth(static_cast<Compass>(arm)).Moved(-Road::kLaneOffset, -1, 180)));
    }
    return approaches;
}

Roadside RoadMap::Beside(const Points& route, float metres) const {
    const auto isInJunction = [&](const Vec3& point) {
        return std::ranges::any_of(junctions, [&](const Junction& junction) {
            // The extra 8 also keeps the spot 32 from the middle, clear of the mouth. The search
            // gives up at the end of the route, even if that is still near a junction.
            return glm::distance(junction.position, point) < Junction::kReach + 8;
        });
    };
    const float length = LengthOf(route);
    while (metres < length && isInJunction(SpotAlong(route, metres).position)) metres += kRouteStep;
    return BesideLane(SpotAlong(route, metres));
}

}  // namespace Vrell::Content
