/*
 * Flattens legs and routes into plain lines of positions, and thins a line to the waypoints that
 * it needs.
 */
#include "content/missions/Route.h"

using namespace Engine;

namespace Vrell::Content {

std::vector<Vec3> RouteLeg::Line() const {
    std::vector<Vec3> line;
    line.reserve(points.size());
    for (const RoutePoint& point : points) line.push_back(point.position);
    return line;
}

std::vector<Vec3> Route::Line() const {
    std::vector<Vec3> line;
    for (const RouteLeg& leg : legs) std::ranges::copy(leg.Line(), std::back_inserter(line));
    return line;
}

std::vector<Spot> Waypoints(const std::vector<Vec3>& line, float tolerance, float maxGap) {
    const auto isDirect = [&](std::size_t from, std::size_t to) {
        const Vec3 way = Normalized(line[to] - line[from]);
        const auto isNear = [&](const Vec3& point) {
            // The cross product with a unit vector has the length of the point's distance from the
            // straight way.
            return glm::length(glm::cross(point - line[from], way)) <= tolerance;
        };
        return glm::distance(line[from], line[to]) <= maxGap && std::all_of(&line[from], &line[to], isNear);
    };
    const std::vector<Spot> spots = SpotsOf(line);
    std::vector<Spot> kept;
    std::size_t last = 0;
    for (std::size_t i = 1; i < line.size(); ++i) {
        // Drops a point if the way from the last kept one to the next is still direct. With points
        // at 0, 10, 20 and 30 metres and a `maxGap` of 25, it keeps 20 and 30; the end always
        // stays.
        if (i + 1 < line.size() && isDirect(last, i + 1)) continue;
        kept.push_back(spots[i]);
        last = i;
    }
    return kept;
}

}  // namespace Vrell::Content
