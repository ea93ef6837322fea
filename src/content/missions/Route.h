#pragma once

#include <optional>
#include <vector>

#include "content/props/Spot.h"
#include "engine/scene/Component.h"

namespace Vrell::Content {

struct RoutePoint {
    Engine::Vec3 position;
    float speed = 0;     ///< The most that is wise here, bends aside, in metres per second. At a jump, what it takes.
    bool boost = false;  ///< There is room here to burn the boost.
};

/// Where a moving obstacle crosses the way. It is in the way around every multiple of its period, in game time.
struct Crossing {
    float metres = 0;  ///< Along the leg.
    float reach = 0;   ///< How far before and after that it sweeps.
    float period = 1;
    float blockedSeconds = 0;

    bool IsClear(float from, float until) const {
        return Engine::Repeat(from - blockedSeconds / 2, period) + (until - from) < period - blockedSeconds;
    }
};

/// A stretch without a change of gear. Its points are those of the tractor's rear axle; only when a trailer is being
/// reversed are they those of the trailer's.
struct RouteLeg {
    bool reverse = false;
    std::vector<RoutePoint> points;
    std::vector<Crossing> crossings;

    std::vector<Engine::Vec3> Line() const;
};

/// The way that a part of a level was laid out around, and so one by which it can be finished.
struct Route {
    std::vector<RouteLeg> legs;
    std::optional<Spot> rest;  ///< Where the truck's origin should come to a stand, when that matters.

    /// All legs end to end.
    std::vector<Engine::Vec3> Line() const;
};

/// Beside a mission step that is done by driving.
class StepRoute : public Engine::Component {
public:
    Route route;
};

/// As few points of the line as keep it within `tolerance` of the straight ways between them, none of which is longer
/// than `maxGap`. They look along it; the first point is left out.
std::vector<Spot> Waypoints(const std::vector<Engine::Vec3>& line, float tolerance, float maxGap);

}  // namespace Vrell::Content
