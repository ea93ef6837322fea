#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "content/props/MeshBuilder.h"
#include "content/props/Spot.h"

namespace Vrell::Content {

enum class Compass { North, East, South, West };

constexpr float YawOf(Compass way) {
    return 90.0f * static_cast<float>(way);
}

/// A road network as a designer writes it down.
struct RoadPlan {
    struct Junction {
        std::string name;
        Engine::Vec3 position;
    };
    /// It leaves each junction by the point of the compass that suits it best. One without bends also serves every
    /// junction that lies on its way.
    struct Road {
        std::string from;
        std::string to;
        std::vector<Engine::Vec2> bends;  ///< (x, z)
    };
    struct Yard {
        std::string name;
        std::string junction;
        Compass side = Compass::North;
        Engine::Vec2 size{60, 80};
    };

    std::vector<Junction> junctions;
    std::vector<Road> roads;
    std::vector<Yard> yards;
};

/// Level, with up to four arms along the points of the compass. Lane paths stay clear of its rounded corners.
struct Junction {
    static constexpr float kReach = 24;  ///< Metres from the middle to where its roads begin.

    std::string name;
    Engine::Vec3 position;
    std::array<bool, 4> arms{};  ///< By `Compass`.

    /// The end of an arm, on the centre line and looking outwards.
    Spot Mouth(Compass arm) const { return Spot{position, YawOf(arm)}.Moved(0, kReach); }
};

/// Two lanes; traffic keeps to the right.
struct Road {
    static constexpr float kHalfWidth = 7;
    static constexpr float kLaneOffset = 3.2f;  ///< From the centre line to the middle of a lane.
    static constexpr float kVergeEdge = 11;     ///< From the centre line to the far side of the pavement or shoulder.

    std::array<int, 2> junctions{};
    std::array<Compass, 2> arms{};
    Points centreLine;  ///< From the mouth of the first junction to that of the second.
};

/// A level, paved and empty place off a junction. Its +Z leads in from the gate, which is the middle of its -Z side.
struct Yard {
    static constexpr float kGateWidth = 2 * Road::kVergeEdge;

    std::string name;
    Spot centre;
    Engine::Vec2 size;  ///< Across, and from the gate to the back.
    int junction = 0;
    Compass side = Compass::North;

    /// Looking in.
    Spot Gate() const { return centre.Moved(0, -size.y / 2); }
};

/// A place on a road, for whatever a level sets up there. Both spots look the way that the traffic goes.
struct Roadside {
    Spot lane;   ///< The middle of the lane.
    Spot verge;  ///< Beside it on the right, clear of the traffic.
};

/// The roads and yards of one environment. It is plain data, and needs no scene. Junctions and yards are its places;
/// a name that it does not know is a `std::invalid_argument`.
class RoadMap {
public:
    explicit RoadMap(const RoadPlan& plan);

    const std::vector<Junction>& Junctions() const { return junctions; }
    const std::vector<Road>& Roads() const { return roads; }
    const std::vector<Yard>& Yards() const { return yards; }
    /// Null when there is none of that name.
    const Yard* FindYard(std::string_view name) const;
    const Junction* FindJunction(std::string_view name) const;

    /// The middle of the lane on the shortest way through two or more places, a point every two metres, drivable with
    /// the longest trailer. At a yard it begins or ends in the gate, and at a junction in the mouth of an arm. It
    /// never turns back, except by a loop through a yard that is named on the way.
    Points Route(const std::vector<std::string>& places) const;

    /// The stop line of each arm of a junction, for traffic that is arriving.
    std::vector<Roadside> Approaches(std::string_view junction) const;
    /// That many metres along a route. Within a junction there is no verge, so it moves on to the road beyond.
    Roadside Beside(const Points& route, float metres) const;

private:
    /// Being in a junction, having come in by an arm.
    struct Arrival {
        int junction = 0;
        Compass arm = Compass::North;
    };
    /// One direction of a road.
    struct Lane {
        Arrival from;  ///< With the arm that it leaves by.
        Arrival to;
        Points points;
        float length = 0;
    };

    int IndexOf(std::string_view junction) const;
    void ClaimArm(int junction, Compass arm);
    void AddStraightRoads(int from, int to);
    void AddRoad(int from, int to, const std::vector<Engine::Vec2>& bends);
    /// The lanes to a place, which is not reached by turning back. Without `start` any arm of `from` will do.
    std::vector<const Lane*> ShortestWay(int from, const Compass* start, std::string_view place) const;
    void Cross(Points& route, int junction, Compass in, Compass out) const;

    std::vector<Junction> junctions;
    std::vector<Road> roads;
    std::vector<Yard> yards;
    std::vector<Lane> lanes;
};

}  // namespace Vrell::Content
