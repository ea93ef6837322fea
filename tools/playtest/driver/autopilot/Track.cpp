/*
 * Turns the points of a leg into distances and samples, index for index, from which speed, heading
 * and curvature can be read at any distance. `Measure` rebuilds both lists whenever the points
 * change. It needs at least two points, since lookups work on the stretch between neighbours.
 */
#include "tools/playtest/driver/autopilot/Track.h"

using namespace Engine;
using namespace Vrell::Content;

namespace Playtest {
namespace {

constexpr float kCornering = 2.4f;  // m/s²
constexpr float kReverseSpeed = 1.8f;

}  // namespace

Track::Track(const RouteLeg& first) : leg(first) {
    Measure();
}

void Track::Extend(const RouteLeg& next) {
    for (Crossing crossing : next.crossings) {
        // `Length` still gives the old length here, because the distances are only renewed by
        // `Measure` below.
        crossing.metres += Length();
        leg.crossings.push_back(crossing);
    }
    leg.points.insert(leg.points.end(), next.points.begin() + 1, next.points.end());
    Measure();
}

void Track::Measure() {
    const std::vector<Spot> spots = SpotsOf(leg.Line());
    const std::size_t count = spots.size();
    distances.assign(count, 0);
    for (std::size_t i = 1; i < count; ++i) {
        distances[i] = distances[i - 1] + glm::distance(spots[i - 1].position, spots[i].position);
    }
    samples.resize(count);
    // Runs from the end to the start, because each speed is capped by what braking to the next one
    // allows: 5 m before a point taken at 3 m/s, that is √(9 + 26) ≈ 5.9 m/s.
    for (std::size_t i = count; i-- > 0;) {
        const std::size_t before = i - std::min<std::size_t>(i, 2);
        const std::size_t after = std::min(i + 2, count - 1);
        const float curvature =
            glm::radians(DeltaAngle(spots[before].yaw, spots[after].yaw)) / (distances[after] - distances[before]);
        float speed = std::min(leg.points[i].speed, std::sqrt(kCornering / std::max(std::abs(curvature), 1e-4f)));
        if (leg.reverse) speed = std::min(speed, kReverseSpeed);
        if (i + 1 < count) {
            const float next = samples[i + 1].speed;
            speed = std::min(speed, std::sqrt(next * next + 2 * kBraking * (distances[i + 1] - distances[i])));
        }
        samples[i] = {spots[i].yaw, curvature, speed, leg.points[i].boost};
    }
}

std::size_t Track::IndexAt(float metres) const {
    // The first and last distances are left out of the search, so the result always has a point
    // after it, even for metres outside the track.
    return std::upper_bound(distances.begin() + 1, distances.end() - 1, metres) - distances.begin() - 1;
}

Track::Sample Track::At(float metres) const {
    const std::size_t i = IndexAt(metres);
    const Sample& from = samples[i];
    const Sample& to = samples[i + 1];
    const float share = InverseLerp(distances[i], distances[i + 1], metres);
    return {from.yaw + DeltaAngle(from.yaw, to.yaw) * share, Lerp(from.curvature, to.curvature, share),
            Lerp(from.speed, to.speed, share), from.boost};
}

Track::Fix Track::Locate(const Vec3& point, float from, float to) const {
    const auto isNearer = [&](const RoutePoint& a, const RoutePoint& b) {
        return glm::distance(a.position, point) < glm::distance(b.position, point);
    };
    const RoutePoint* nearest =
        std::min_element(&leg.points[IndexAt(from)], &leg.points[IndexAt(to) + 1] + 1, isNearer);
    const auto i = static_cast<std::size_t>(nearest - leg.points.data());
    const Vec3 local = Spot{nearest->position, samples[i].yaw}.ToLocal(point);
    // Measured from the nearest point along its heading, so the result can lie between points or
    // beyond either end.
    return {distances[i] + local.z, local.x};
}

}  // namespace Playtest
