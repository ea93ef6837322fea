/*
 * Builds a smooth curve through points and measures it, so that it can be addressed by distance.
 * The constructor samples the curve into stations, each with the distance covered so far.
 * `Evaluate` searches these for a distance and turns it into a place on the curve for `At`, while
 * `Project` goes the other way, from a point to a fraction. With fewer than two distinct points
 * there are no stations, and the length is 0.
 */
#include "engine/motion/SplinePath.h"

namespace Engine {
namespace {

constexpr int kStationsPerSpan = 24;

bool Coincide(const Vec3& a, const Vec3& b) {
    return glm::distance(a, b) < 1e-4f;
}

}  // namespace

SplinePath::SplinePath(std::vector<Vec3> through, bool isClosed) : points(std::move(through)), closed(isClosed) {
    // Neighbours that coincide would leave a span without length or direction.
    points.erase(std::unique(points.begin(), points.end(), Coincide), points.end());
    if (points.size() < 2) return;
    // A closed path repeats its first point at the end, so the closing stretch is a span like the
    // others.
    if (closed && !Coincide(points.front(), points.back())) points.push_back(points.front());

    stations.push_back({points.front(), 0});
    for (std::size_t i = 1; i <= (points.size() - 1) * kStationsPerSpan; ++i) {
        const Vec3 position = At(static_cast<float>(i) / kStationsPerSpan).position;
        // `Length` reads the last station, so it is the distance up to the previous one here.
        stations.push_back({position, Length() + glm::distance(stations.back().position, position)});
    }
}

SplineSample SplinePath::Evaluate(double fraction) const {
    if (stations.empty()) return {points.empty() ? Vec3() : points.front()};
    const float distance = Clamp01(static_cast<float>(fraction)) * Length();
    // The search leaves out the first and last stations, so `next` has one before it and is never
    // the end iterator.
    const auto next = std::partition_point(stations.begin() + 1, stations.end() - 1,
                                           [=](const Station& station) { return station.distance < distance; });
    const auto last = std::prev(next);
    const float between = InverseLerp(last->distance, next->distance, distance);
    // Stations are evenly spaced in place, though not in distance: halfway from station 30 to 31
    // is place 30.5 / 24, about 1.27.
    return At((static_cast<float>(last - stations.begin()) + between) / kStationsPerSpan);
}

double SplinePath::Project(const Vec3& point) const {
    float nearest = std::numeric_limits<float>::infinity();
    double fraction = 0;
    for (std::size_t i = 1; i < stations.size(); ++i) {
        const Station& from = stations[i - 1];
        const Vec3 along = stations[i].position - from.position;
        // The nearest place on the straight line between two stations. The lower bound avoids a
        // division by 0 where they coincide.
        const float t = Clamp01(glm::dot(point - from.position, along) / std::max(glm::dot(along, along), 1e-12f));
        const Vec3 gap = from.position + along * t - point;
        if (glm::dot(gap, gap) >= nearest) continue;
        nearest = glm::dot(gap, gap);
        fraction = Lerp(from.distance, stations[i].distance, t) / Length();
    }
    return fraction;
}

SplineSample SplinePath::At(float place) const {
    // The very end belongs to the last span: with 4 points, place 3 gives span 2 and `t` 1, not a
    // span past the end.
    const int span = std::min(static_cast<int>(place), static_cast<int>(points.size()) - 2);
    const float t = place - static_cast<float>(span);
    const Vec3 chord = points[span + 1] - points[span];

    // A cubic whose speed at both ends suits this span's length, so that uneven spacing makes no loops.
    const Vec3 leaving = Velocity(span) * glm::length(chord);
    const Vec3 arriving = Velocity(span + 1) * glm::length(chord);
    // These coefficients make the cubic reach `chord` at `t` 1, with `arriving` as its derivative
    // there.
    const Vec3 square = 3.0f * chord - 2.0f * leaving - arriving;
    const Vec3 cube = leaving + arriving - 2.0f * chord;
    return {points[span] + t * (leaving + t * (square + t * cube)),
            Normalized(leaving + t * (2.0f * square + 3 * t * cube))};
}

// On a closed path the repeated point is skipped: with 3 points and the repeat, `last` is 3, -1
// gives 2 and 4 gives 1. Both ends thus get the same direction. An open path clamps instead, so
// its ends look along their only chord.
Vec3 SplinePath::Point(int index) const {
    const int last = static_cast<int>(points.size()) - 1;
    return points[closed ? (index + last) % last : std::clamp(index, 0, last)];
}

Vec3 SplinePath::Velocity(int index) const {
    return Normalized(Point(index + 1) - Point(index - 1));
}

}  // namespace Engine
