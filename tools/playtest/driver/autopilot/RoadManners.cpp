/*
 * Works out how fast the truck may go, given the check posts and traffic lights in front of it.
 * `LookAround` fills the two lists that the other methods read, so until it has run nothing holds
 * the truck back. Each post or light that applies gives a speed from which gentle braking still
 * suffices, and the lowest wins.
 */
#include "tools/playtest/driver/autopilot/RoadManners.h"

#include <algorithm>
#include <optional>

#include "game/events/GameEventSystem.h"

using namespace Engine;
using namespace Vrell;

namespace Playtest {
namespace {

constexpr float kSight = 150;
constexpr float kNose = 5;  // Ahead of the longest truck's origin.
constexpr float kGentleBraking = 1.8f;
constexpr float kHardBraking = 4;

/// Metres from the nose to a line across the lane, if the truck is heading for it. `aside` allows for bends.
std::optional<float> RoomBefore(const Component& line, const CarController& car, float aside) {
    const Vec3 place = line.GetTransform().PointToLocal(car.GetTransform().Position());
    // The place is in the line's own frame, where z is negative before the line. The corridor
    // widens with distance: 50 m away, an `aside` of 0.6 lets the truck be up to 34 m to the side.
    if (place.z > 0 || place.z < -kSight || std::abs(place.x) > 4 - aside * place.z) return std::nullopt;
    if (Angle(line.GetTransform().Forward(), car.GetTransform().Forward()) > 60) return std::nullopt;
    return -place.z - kNose;
}

float SpeedToSlowTo(float speed, float metres) {
    // With 10 m left before a stop this gives √(2 · 1.8 · 10) = 6 m/s.
    return std::sqrt(speed * speed + 2 * kGentleBraking * std::max(metres, 0.0f));
}

}  // namespace

void RoadManners::LookAround() {
    const auto allPosts = FindAll<CheckPost>();
    const auto allLights = FindAll<TrafficLightSystem>();
    posts.assign(allPosts.begin(), allPosts.end());
    lights.assign(allLights.begin(), allLights.end());
}

bool RoadManners::WantsBelt() const {
    return !UI::GameEventSystem::IsSeatbeltOn() &&
           std::ranges::any_of(posts, [](const auto& post) { return post && post->checkSeatBelt; });
}

float RoadManners::SpeedLimit(const CarController& car) const {
    float limit = std::numeric_limits<float>::max();
    for (const CheckPost* post : posts) {
        const auto room = post && post->checkSpeed && post->IsLive() ? RoomBefore(*post, car, 0.6f) : std::nullopt;
        if (!room) continue;
        const float allowed = static_cast<float>(post->speedLimit - 2) / kKmhPerMetrePerSecond;
        // The lower speed is reached 12 m before the nose gets to the post.
        limit = std::min(limit, SpeedToSlowTo(allowed, *room - 12));
    }
    const float speed = car.Speed() / kKmhPerMetrePerSecond;
    for (const TrafficLightSystem* light : lights) {
        const auto room = light && !light->greenLightBool ? RoomBefore(*light, car, 0.1f) : std::nullopt;
        // A light that changes too late for a stop is driven through.
        if (room && *room > speed * speed / (2 * kHardBraking)) limit = std::min(limit, SpeedToSlowTo(0, *room - 4));
    }
    return limit;
}

}  // namespace Playtest
