#pragma once

#include <vector>

#include "content/missions/Route.h"

namespace Playtest {

/// A leg of a route, measured for following: its bends, and the speeds at which they can be taken.
class Track {
public:
    /// Where a point lies against the track.
    struct Fix {
        float metres = 0;   ///< Along it; below 0 before its start and above its length beyond its end.
        float lateral = 0;  ///< To the right of it.
    };
    struct Sample {
        float yaw = 0;
        float curvature = 0;  ///< Radians to the right in a metre.
        float speed = 0;      ///< With room to brake for whatever follows but the end.
        bool boost = false;
    };

    /// Metres per second squared that the speeds count on.
    static constexpr float kBraking = 2.6f;

    explicit Track(const Vrell::Content::RouteLeg& leg);

    /// Goes on with a leg that starts where this one ends.
    void Extend(const Vrell::Content::RouteLeg& next);

    const Vrell::Content::RouteLeg& Leg() const { return leg; }
    float Length() const { return distances.back(); }
    Sample At(float metres) const;
    /// Looks only between two distances along it, since it may pass the same place twice.
    Fix Locate(const Engine::Vec3& point, float from, float to) const;

private:
    void Measure();
    /// Of the stretch between two points.
    std::size_t IndexAt(float metres) const;

    Vrell::Content::RouteLeg leg;
    std::vector<float> distances;
    std::vector<Sample> samples;
};

}  // namespace Playtest
