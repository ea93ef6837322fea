#include "tools/playtest/driver/autopilot/Driver.h"

#include "engine/scene/Time.h"
#include "engine/vehicle/Trailer.h"

using namespace Engine;
using namespace Vrell::Content;

namespace Playtest {
namespace {

constexpr float kStandstill = 0.3f;  // Metres per second. Braking below it would ask an automatic box to back up.
constexpr float kArrived = 0.15f;
constexpr float kMostHitchAngle = glm::radians(45.0f);
constexpr float kHitchStiffness = 0.72f;  // How much of an error in the hitch angle is steered away in a metre.

// For timing a moving obstacle.
constexpr float kNose = 7;
constexpr float kTail = 2.5f;
constexpr float kWaitingRoom = 5;
constexpr float kLeastPull = 3;  // m/s²
constexpr float kMostPull = 4.6f;

float SpeedToStopIn(float metres) {
    const float room = std::max(metres, 0.0f);
    return std::min(std::sqrt(2 * Track::kBraking * 0.7f * room), 0.2f + 0.9f * room);
}

/// Seconds to cover a distance, speeding up from `speed` to `top`.
float TimeFor(float metres, float speed, float top, float acceleration) {
    const float end =
        std::clamp(std::sqrt(speed * speed + 2 * acceleration * std::max(metres, 0.0f)), speed, std::max(top, speed));
    const float speedingUp = (end * end - speed * speed) / (2 * acceleration);
    return (end - speed) / acceleration + std::max(metres - speedingUp, 0.0f) / std::max(end, 0.1f);
}

Spot PoseOf(const RigidBody& body, const Vec3& local) {
    return {body.Position() + body.Rotation() * local, YawOf(body.Rotation() * kForward)};
}

}  // namespace

void Driver::Append(const Route& route) {
    for (const RouteLeg& leg : route.legs) {
        if (leg.points.size() < 2) continue;
        const RouteLeg* last = tracks.empty() ? nullptr : &tracks.back().Leg();
        if (last && last->reverse == leg.reverse &&
            glm::distance(last->points.back().position, leg.points.front().position) < 1) {
            tracks.back().Extend(leg);
        } else {
            tracks.emplace_back(leg);
        }
        rest = route.rest;
    }
}

void Driver::Clear() {
    while (!tracks.empty()) NextTrack();
}

void Driver::NextTrack() {
    finished += std::exchange(furthest, 0);
    metres = 0;
    isLost = true;
    tracks.pop_front();
}

float Driver::Remaining() const {
    float left = -metres;
    for (const Track& track : tracks) left += track.Length();
    return left;
}

bool Driver::CanBoost() const {
    return !tracks.empty() && tracks.front().At(metres).boost && !tracks.front().At(metres - 12).boost;
}

void Driver::Work(CarController& car, float speedLimit) {
    car.input.throttle = car.input.brake = car.input.handbrake = 0;
    if (car.Body().isKinematic) {
        isLost = true;  // The game is moving it.
        return;
    }
    if (tracks.empty()) {
        car.input.steer = 0;
        return WorkPedals(car, car.Speed() / kKmhPerMetrePerSecond, 0);
    }

    const Track& track = tracks.front();
    const Spot lead = Lead(car);
    const bool searchBack = std::exchange(isLost, false);
    const Track::Fix fix =
        track.Locate(lead.position, searchBack ? 0 : metres - 3, metres + (searchBack ? 25.0f : 5.0f));
    metres = fix.metres;
    furthest = std::max(furthest, metres);

    const float speed = car.Speed() / kKmhPerMetrePerSecond;
    if (track.Leg().reverse != car.IsReversing()) {
        if (speed < kStandstill) (track.Leg().reverse ? car.input.selectReverse : car.input.selectDrive) = true;
        return WorkPedals(car, speed, 0);
    }
    const float toEnd = ToEnd(car);
    const float allowed = std::min(track.At(metres).speed, track.At(metres + 0.4f * speed).speed);
    car.input.steer = Steering(car, lead, fix.lateral, speed);
    WorkPedals(
        car, speed,
        toEnd < kArrived ? 0 : std::min({allowed, speedLimit, SpeedToStopIn(toEnd), SpeedForCrossings(car, speed)}));
    if (toEnd < kArrived && speed < kStandstill) NextTrack();
}

Spot Driver::Lead(const CarController& car) const {
    if (!tracks.front().Leg().reverse) return PoseOf(car.Body(), car.PivotPoint());
    const Trailer* trailer = car.CoupledTrailer();
    return (trailer ? PoseOf(trailer->Body(), trailer->PivotPoint()) : PoseOf(car.Body(), car.PivotPoint()))
        .Moved(0, 0, 180);
}

/// A route's end allows for any truck, and its place of rest is exact for this one.
float Driver::ToEnd(const CarController& car) const {
    const float left = tracks.front().Length() - metres;
    if (!rest || tracks.size() > 1 || left > 4) return left;
    return -rest->ToLocal(car.Body().Position()).z * static_cast<float>(car.Direction());
}

/// Asks for the track's own curvature, and for as much more as brings the lead axle back onto it within a few
/// `reach`es without swinging past. A trailer in reverse is given that curvature through the angle at the hitch.
float Driver::Steering(const CarController& car, const Spot& lead, float lateral, float speed) const {
    const Track& track = tracks.front();
    const Trailer* pushed = car.IsReversing() ? car.CoupledTrailer() : nullptr;
    const float reach = pushed ? 5 : 2.2f + 0.5f * speed;
    const float preview = pushed ? 3 : 0.3f + 0.25f * speed;
    const float headingError = glm::radians(DeltaAngle(track.At(metres).yaw, lead.yaw));
    float curvature =
        track.At(metres + preview).curvature - 2 / reach * (headingError + std::atan(lateral / (2 * reach)));

    if (pushed) {
        const float length = pushed->kingpin.z - pushed->PivotPoint().z;
        const float hitch = glm::radians(pushed->HitchAngle());
        const float wanted = std::clamp(-std::atan(length * curvature), -kMostHitchAngle, kMostHitchAngle);
        curvature = -std::sin(hitch) / length - kHitchStiffness * (hitch - wanted);
    }
    const float angle = glm::degrees(std::atan(car.Wheelbase() * curvature)) * static_cast<float>(car.Direction());
    return std::clamp(angle / car.SteerLock(), -1.0f, 1.0f);
}

/// Holds back for a moving obstacle unless it will be out of the way however soon or late the truck gets there.
float Driver::SpeedForCrossings(const CarController& car, float speed) const {
    const Track& track = tracks.front();
    for (const Crossing& crossing : track.Leg().crossings) {
        const float toEnter = crossing.metres - crossing.reach - kNose - metres;
        const float toLeave = crossing.metres + crossing.reach + kTail - metres;
        const float brakingDistance = speed * speed / (2 * car.brakeForce / car.Body().mass);
        if (toLeave < 0) continue;
        if (toEnter < brakingDistance) break;  // Only the way through is left.

        const float top = track.At(crossing.metres).speed;
        const float soonest = TimeFor(toEnter, speed, top, kMostPull);
        const float latest = TimeFor(toLeave, std::min(speed, top), top * 0.9f, kLeastPull);
        if (crossing.IsClear(Time::Now() + soonest, Time::Now() + latest)) break;
        return toEnter > kWaitingRoom ? SpeedToStopIn(toEnter - kWaitingRoom) : 0;
    }
    return std::numeric_limits<float>::max();
}

void Driver::WorkPedals(CarController& car, float speed, float wanted) const {
    constexpr float kCoasting = 0.15f;  // Too fast by less than this, the engine brakes enough.
    if (wanted > 0) car.input.throttle = Clamp01((wanted - speed) * 0.7f + 0.08f);
    if (speed > kStandstill) car.input.brake = Clamp01((speed - wanted - kCoasting) * 0.8f);
    if (wanted == 0 && speed <= kStandstill) car.input.handbrake = 1;
}

}  // namespace Playtest
