#pragma once

#include <vector>

#include "engine/vehicle/CarController.h"
#include "game/world/roadside/DriveThroughs.h"
#include "game/world/roadside/TrafficLights.h"

namespace Playtest {

/// What a good driver does about the posts and the lights of a level.
class RoadManners {
public:
    /// Notes those that are there now.
    void LookAround();

    /// Whether a post will check a belt that is not fastened.
    bool WantsBelt() const;
    /// The most metres per second from which it can still keep to the limits and stop for the lights ahead.
    float SpeedLimit(const Engine::CarController& car) const;

private:
    std::vector<Engine::Ref<Vrell::CheckPost>> posts;
    std::vector<Engine::Ref<Vrell::TrafficLightSystem>> lights;
};

}  // namespace Playtest
