#include "content/missions/course/Lining.h"

#include <array>
#include <map>

#include "content/missions/Kinds.h"
#include "content/props/CourseProps.h"
#include "engine/render/effects/LineRenderer.h"
#include "game/utility/Layers.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

constexpr float kCell = 0.4f;
constexpr float kEndRoom = 1.6f;  // Before and behind the rig.
/// How far a straight prop may cut across a bend in the wall.
constexpr float kMostCut = 0.45f;
constexpr std::size_t kStationsPerArrow = 14;

struct EdgePoint {
    Vec3 position;
    const Obstacle* walls = nullptr;
};
using Edge = std::vector<EdgePoint>;

/// The union of some rooms, as a grid of distances to its edge.
class Floor {
public:
    explicit Floor(const std::vector<Course::Room>& rooms) {
        for (const auto& room : rooms) {
            low = glm::min(low, CellOf(room.ground, -1));
            high = glm::max(high, CellOf(room.ground, 1));
        }
        cells.resize(Index(high) + 1);
        for (const auto& room : rooms) Add(room);
    }

    /// Each goes once round the floor or round an island in it, with the floor on its right.
    std::vector<Edge> Edges() const {
        std::map<Side, Side> next;
        for (int z = low.y; z < high.y; ++z) {
            for (int x = low.x; x < high.x; ++x) LinkSides({x, z}, next);
        }
        std::vector<Edge> edges;
        while (!next.empty()) {
            Edge& edge = edges.emplace_back();
            for (auto link = next.extract(next.begin()); link; link = next.extract(link.mapped())) {
                edge.push_back(CrossingOf(link.key()));
            }
            edge.push_back(edge.front());
        }
        return edges;
    }

private:
    struct Cell {
        float outside = 1;
        const Obstacle* walls = nullptr;
    };
    /// Two neighbouring cells, the first on the floor and the second off it.
    using Side = std::pair<std::size_t, std::size_t>;

    static glm::ivec2 CellOf(const Footprint& ground, float corner) {
        const Vec2 centre{ground.centre.position.x, ground.centre.position.z};
        return glm::round((centre + corner * (glm::length(ground.size) / 2 + 1)) / kCell);
    }
    std::size_t Columns() const { return static_cast<std::size_t>(high.x - low.x) + 1; }
    std::size_t Index(glm::ivec2 cell) const { return (cell.y - low.y) * Columns() + (cell.x - low.x); }
    Vec3 PositionOf(std::size_t index) const {
        const glm::ivec2 cell = low + glm::ivec2(index % Columns(), index / Columns());
        return Vec3(cell.x, 0, cell.y) * kCell;
    }

    void Add(const Course::Room& room) {
        const Vec3 along = room.ground.centre.Forward();
        const Vec3 across = glm::cross(kUp, along);
        const glm::ivec2 from = CellOf(room.ground, -1);
        const glm::ivec2 to = CellOf(room.ground, 1);
        for (int z = from.y; z <= to.y; ++z) {
            for (int x = from.x; x <= to.x; ++x) {
                const Vec3 offset = Vec3(x, 0, z) * kCell - room.ground.centre.position;
                const float outside = std::max(std::abs(glm::dot(offset, across)) - room.ground.size.x / 2,
                                               std::abs(glm::dot(offset, along)) - room.ground.size.y / 2);
                // Where two rooms share an edge, the later one's walls stand on it.
                Cell& cell = cells[Index({x, z})];
                if (outside < cell.outside + 0.01f) cell = {std::min(outside, cell.outside), room.walls};
            }
        }
    }

    /// Joins the sides by which the edge enters and leaves one square of four cells.
    void LinkSides(glm::ivec2 corner, std::map<Side, Side>& next) const {
        const std::size_t first = Index(corner);
        const std::array clockwise{first, first + Columns(), first + Columns() + 1, first + 1};
        const auto at = [&](std::size_t i) { return clockwise[i % 4]; };
        const auto isFloor = [&](std::size_t i) { return cells[at(i)].outside < 0; };
        for (std::size_t in = 0; in < 4; ++in) {
            if (!isFloor(in) || isFloor(in + 1)) continue;
            std::size_t out = in + 1;
            while (!isFloor(out + 1)) ++out;
            next[{at(in), at(in + 1)}] = {at(out + 1), at(out)};
        }
    }

    EdgePoint CrossingOf(const Side& side) const {
        const float share = InverseLerp(cells[side.first].outside, cells[side.second].outside, 0);
        return {Lerp(PositionOf(side.first), PositionOf(side.second), share), cells[side.second].walls};
    }

    glm::ivec2 low{std::numeric_limits<int>::max()};
    glm::ivec2 high{std::numeric_limits<int>::min()};
    std::vector<Cell> cells;
};

/// Stands props along edges, clear of the rig's way and of each other.
class Mason {
public:
    Mason(SceneObject& site, const Course& lined) : parent(site), course(lined) {}

    void Line(const Edge& edge) {
        const Obstacle& filler = *FindRow(Obstacles(), "barrel");
        for (std::size_t at = 0; at + 1 < edge.size();) {
            std::size_t next = at;
            if (const Obstacle* walls = edge[at].walls) {
                next = Stand(edge, at, *walls);
                if (next == at) next = Stand(edge, at, filler);
            }
            at = std::max(next, at + 1);
        }
    }

private:
    /// Sets a prop against the edge from point `from` on. Answers where the next may start; `from` if it won't fit.
    std::size_t Stand(const Edge& edge, std::size_t from, const Obstacle& prop) {
        const Vec3 start = edge[from].position;
        std::size_t to = from;
        while (to + 1 < edge.size() && glm::distance(start, edge[to].position) < prop.spacing - kCell / 2) ++to;
        if (glm::distance(start, edge[to].position) < prop.spacing - kCell / 2) return from;

        const Spot chord{(start + edge[to].position) / 2.0f, YawOf(edge[to].position - start)};
        float bulge = 0;
        for (std::size_t i = from; i < to; ++i) bulge = std::max(bulge, -chord.ToLocal(edge[i].position).x);
        const bool isLong = prop.size.y > prop.size.x;
        if (isLong && bulge > kMostCut) return from;

        const Footprint ground{chord.Moved(-prop.size.x / 2 - bulge, 0), prop.size};
        const auto isInTheWay = [&](const Footprint& other) { return other.Overlaps(ground.Grown(0, -0.1f)); };
        if (std::ranges::any_of(taken, isInTheWay) || course.Sweeps(ground.Grown(Course::kLeeway, Course::kLeeway)))
            return from;
        prop.add(parent, ground.centre, static_cast<int>(taken.size()));
        taken.push_back(ground);
        return to;
    }

    SceneObject& parent;
    const Course& course;
    std::vector<Footprint> taken;
};

/// Arrows for reversing are yellow, so that they can be told from those of a stretch that is also driven forwards.
void PaintArrows(SceneObject& parent, const Course& course) {
    std::vector<Vec3> painted;
    for (const RouteLeg& leg : course.GetRoute().legs) {
        const std::vector<Spot> spots = SpotsOf(leg.Line());
        for (std::size_t i = 10; i + 5 < spots.size(); i += kStationsPerArrow) {
            const auto isNear = [&](const Vec3& other) { return glm::distance(other, spots[i].position) < 5; };
            if (std::ranges::any_of(painted, isNear)) continue;
            Props::Arrow(parent, spots[i], leg.reverse ? Props::kLineYellow : Props::kLineWhite);
            painted.push_back(spots[i].position);
        }
    }
}

/// Whether another stretch of the course passes under a deck of that width.
bool RunsBelow(const Course& course, const Vec3& place, float width) {
    return std::ranges::any_of(course.Stations(), [&](const Course::Station& station) {
        const Vec3 apart = place - station.way.position;
        return apart.y > 6 && glm::length(Flat(apart)) < (station.style.width + width) / 2;
    });
}

void DrawOnMinimap(SceneObject& parent, const Points& road, float width) {
    auto& line = parent.AddChild("Map road").AddComponent<LineRenderer>();
    line.Owner().layer = Layers::kMinimapOnly;
    line.positions = road;
    line.startWidth = line.endWidth = std::max(width, 7.0f);
    line.startColor = line.endColor = Props::kLineWhite;
}

}  // namespace

void BuildWalls(SceneObject& parent, const Course& course) {
    std::vector<Course::Room> rooms;
    for (const Course::Station& station : course.Stations()) {
        for (const Footprint& part : station.swept) {
            rooms.push_back({part.Grown((station.style.width - kVehicleWidth) / 2, kEndRoom), station.style.walls});
        }
    }
    rooms.insert(rooms.end(), course.rooms.begin(), course.rooms.end());
    if (std::ranges::any_of(rooms, &Course::Room::walls)) {
        Mason mason(parent, course);
        for (const Edge& edge : Floor(rooms).Edges()) mason.Line(edge);
    }
    PaintArrows(parent, course);
}

void BuildDecks(SceneObject& parent, const Course& course, const Color& trim) {
    const auto& stations = course.Stations();
    const auto isSameDeck = [](const Course::Station& a, const Course::Station& b) {
        return a.deck == b.deck && a.style.width == b.style.width && a.style.rails == b.style.rails &&
               a.style.boost == b.style.boost;
    };
    // A station has the style of the stretch that leads to it.
    for (std::size_t from = 0, to = 0; from + 1 < stations.size(); from = to) {
        const Course::Style& before = stations[from].style;
        const Course::Station& first = stations[from + 1];
        Points line{stations[from].way.position};
        while (to + 1 < stations.size() && isSameDeck(first, stations[to + 1]))
            line.push_back(stations[++to].way.position);
        if (first.deck == Course::Deck::Gap) continue;

        Props::RaisedRoadStyle style{.width = first.style.width, .rails = first.style.rails, .trim = trim};
        // No edge or rail may begin square in the way of a truck that keeps to the side.
        style.flare = std::max((before.width - style.width) / 2, style.rails && !before.rails ? 1.0f : 0.0f);
        style.isBridging = [&](const Vec3& place) { return RunsBelow(course, place, first.style.width); };
        if (first.deck == Course::Deck::Ramp) style.trim = Props::kLineYellow;
        if (first.style.boost) style.trim = Color::Hex(0x35B8F0);
        Props::RaisedRoad(parent, line, style);
        DrawOnMinimap(parent, line, first.style.width);
    }
}

}  // namespace Vrell::Content
