/*
 * Lays a way about a metre at a time and works out how a truck, with or without a trailer, stands
 * along it. Every movement ends in `MoveTo`, which places the rig, then records a station with the
 * ground it covers and a point of the current route leg. `GoTo` builds candidate ways from turns
 * and straights, drives them on a copy of the course and tests the recorded footprints against the
 * ground to avoid.
 */
#include "content/missions/course/Course.h"

#include <array>

using namespace Engine;

namespace Vrell::Content {
namespace {

// The largest truck about its rear axle, with something to spare.
constexpr float kNose = 6.8f;
// Together with the nose this makes a footprint 8.9 m long, with its centre 2.35 m ahead of the
// axle.
constexpr float kTail = 2.1f;

constexpr float kKingpinSetBack = 0.85f;  // From a trailer's front.
constexpr float kAxleToTrailerTail = 2.2f;
/// Metres that a reversing tractor takes to swing round to the angle that the trailer's turn needs.
constexpr float kSwingLength = 2.5f;
/// What it needs on either side for that, since it swings the other way first.
constexpr float kSwingRoom = 0.8f;
constexpr float kLeastReversingLane = 5.2f;  // With a trailer.

struct Move {
    float length = 0;
    float degrees = 0;
};
using Manoeuvre = std::array<Move, 3>;

// Follows the arc by its chord, which points half the turn away from the old heading. A quarter
// turn of radius 10 is 15.7 m long and has a chord of 14.1 m at 45 degrees. Near zero the division
// would break down, and there chord and arc are equal.
Spot After(const Spot& from, const Move& move) {
    const float half = glm::radians(move.degrees) / 2;
    const float chord = std::abs(half) < 1e-5f ? move.length : move.length * std::sin(half) / half;
    return from.Moved(0, 0, move.degrees / 2).Moved(0, chord, move.degrees / 2);
}

/// Every way between two spots that is made of a turn, a straight or another turn, and a last turn.
std::vector<Manoeuvre> ManoeuvresBetween(const Spot& from, const Spot& to, float radius) {
    const auto arc = [radius](float side, float fromYaw, float toYaw) {
        constexpr float kRounding = 1;  // Or a turn of nothing could come out as a full circle.
        // A turn of -0.001 degrees stays that small and gets no length, where a plain wrap would
        // make it 359.999.
        const float degrees = Repeat(side * (toYaw - fromYaw) + kRounding, 360) - kRounding;
        return Move{glm::radians(std::max(degrees, 0.0f)) * radius, side * degrees};
    };
    std::vector<Manoeuvre> found;
    for (const float first : {-1.0f, 1.0f}) {
        for (const float last : {-1.0f, 1.0f}) {
            const Vec3 start = from.ToWorld({first * radius, 0, 0});
            const Vec3 end = to.ToWorld({last * radius, 0, 0});
            const float apart = glm::length(Flat(end - start));
            // Zero for two turns the same way, whose tangent runs parallel to the line between the
            // circles' centres. Opposite turns cross that line: with radius 9 and centres 30 m
            // apart, right then left gives 18 here, a straight of 24 m and a heading 36.9 degrees
            // off the line.
            const float across = (first - last) * radius;
            if (apart < std::abs(across)) continue;
            const float straight = std::sqrt(apart * apart - across * across);
            const float yaw = YawOf(end - start) + glm::degrees(std::atan2(across, straight));
            found.push_back({arc(first, from.yaw, yaw), Move{straight}, arc(last, yaw, to.yaw)});

            if (first != last || apart >= 4 * radius) continue;
            // The middle circle touches both outer ones, so its centre is two radii from each.
            // Radius 9 and centres 18 m apart make an equilateral triangle, hence 60 degrees.
            const float aside = first * glm::degrees(std::acos(apart / (4 * radius)));
            const float in = YawOf(end - start) + aside + first * 90;
            const float out = YawOf(start - end) - aside + first * 90;
            found.push_back({arc(first, from.yaw, in), arc(-first, in, out), arc(last, out, to.yaw)});
        }
    }
    return found;
}

// Tests the point that travels, at 16 places on each move, and not the footprints of the rig.
bool StaysWithin(Spot spot, const Manoeuvre& manoeuvre, const Footprint& bounds) {
    constexpr int kSamples = 16;
    for (const Move& move : manoeuvre) {
        for (int i = 0; i < kSamples; ++i) {
            spot = After(spot, {move.length / kSamples, move.degrees / kSamples});
            if (bounds.Outside(spot.position) > 0) return false;
        }
    }
    return true;
}

// Half the length of the rectangle's shadow on a line in direction `yaw`. Ground of 2.5 by 9 m
// gives 4.5 along its own heading and 1.25 across it.
float HalfExtent(const Footprint& ground, float yaw) {
    const float angle = glm::radians(yaw - ground.centre.yaw);
    return (std::abs(std::sin(angle)) * ground.size.x + std::abs(std::cos(angle)) * ground.size.y) / 2;
}

}  // namespace

float Footprint::Outside(const Vec3& point) const {
    const Vec3 local = glm::abs(centre.ToLocal(point));
    return std::max(local.x - size.x / 2, local.z - size.y / 2);
}

float Footprint::Outside(const Footprint& other) const {
    const Vec3 local = glm::abs(centre.ToLocal(other.centre.position));
    return std::max(local.x + HalfExtent(other, centre.yaw + 90) - size.x / 2,
                    local.z + HalfExtent(other, centre.yaw) - size.y / 2);
}

// Two rectangles are apart if their shadows are apart on a line along any of their sides, so four
// directions settle it. The circles round them give a cheap first answer. Edges that merely touch
// do not overlap, and height is ignored.
bool Footprint::Overlaps(const Footprint& other) const {
    const Vec3 apart = Flat(other.centre.position - centre.position);
    if (2 * glm::length(apart) > glm::length(size) + glm::length(other.size)) return false;
    const std::array sides{centre.yaw, centre.yaw + 90, other.centre.yaw, other.centre.yaw + 90};
    return std::ranges::all_of(sides, [&](float yaw) {
        return std::abs(glm::dot(apart, Spot{{}, yaw}.Forward())) < HalfExtent(*this, yaw) + HalfExtent(other, yaw);
    });
}

// The kingpin is taken to sit right over the tractor's rear axle. A trailer of 13 m gives 9.95 m;
// without a trailer `value()` throws.
float Rig::KingpinToAxle() const {
    return trailer.value().length - kKingpinSetBack - kAxleToTrailerTail;
}

Spot Rig::TrailerAxle() const {
    return Spot{axle.position, trailerYaw}.Moved(0, -KingpinToAxle());
}

Spot Rig::TrailerOrigin() const {
    return TrailerAxle().Moved(0, trailer.value().length / 2 - kAxleToTrailerTail);
}

std::vector<Footprint> Rig::Footprints() const {
    std::vector<Footprint> ground{{axle.Moved(0, (kNose - kTail) / 2), {kVehicleWidth, kNose + kTail}}};
    if (trailer) ground.push_back({TrailerOrigin(), {kVehicleWidth, trailer->length}});
    return ground;
}

Course::Course(const Rig& start, const Style& firstStyle) : style(firstStyle), here(start.axle), rig(start) {
    // `MoveTo` writes to the last leg, so there must be one first.
    route.legs.emplace_back();
    MoveTo(here);
}

float Course::LeastRadius() const {
    if (!rig.trailer) return 9;
    return IsReversing() ? std::max(15.0f, std::round(1.5f * rig.trailer->length)) : 12;
}

bool Course::Sweeps(const Footprint& ground) const {
    const auto touches = [&](const Footprint& part) { return part.Overlaps(ground); };
    return std::ranges::any_of(stations, [&](const Station& at) { return std::ranges::any_of(at.swept, touches); });
}

void Course::Advance(float length, float degrees, const std::function<float(float)>& height) {
    if (length < 0.05f) return;
    const Spot from = here;
    const int steps = static_cast<int>(std::ceil(length));
    for (int step = 1; step <= steps; ++step) {
        const float share = static_cast<float>(step) / static_cast<float>(steps);
        // Each spot is worked out from the start and not from the one before, so rounding does not
        // add up and `height` can answer the whole rise so far.
        MoveTo(After(from, {length * share, degrees * share}).Raised(height ? height(share) : 0));
    }
}

void Course::Shift(float right, float length) {
    // Two equal arcs, the second undoing the turn of the first. For 3 m aside in 20 m ahead, each
    // is 10.15 m long and turns 17.1 degrees.
    const float angle = 2 * std::atan2(right, length);
    const float arc = std::abs(angle) < 1e-4f ? length / 2 : length / 2 * angle / std::sin(angle);
    Advance(arc, glm::degrees(angle));
    Advance(arc, -glm::degrees(angle));
}

void Course::Swerve(float length, const std::function<float(float)>& aside) {
    const Spot from = here;
    const int steps = static_cast<int>(std::ceil(length));
    for (int step = 1; step <= steps; ++step) {
        const float metres = length * static_cast<float>(step) / static_cast<float>(steps);
        const float slope = aside(metres + 0.5f) - aside(metres - 0.5f);
        MoveTo(from.Moved(aside(metres), metres, glm::degrees(std::atan(slope))));
        // The rig and the route point keep the swerve, while the lane and the next piece stay on
        // the straight line.
        here = stations.back().way = from.Moved(0, metres);
    }
}

bool Course::GoTo(const Spot& goal, const Footprint& bounds) {
    const auto length = [](const Manoeuvre& way) { return way[0].length + way[1].length + way[2].length; };
    // Where there is no room to turn at once, there may be further on.
    for (const float lead : {0.0f, 6.0f, 12.0f, 20.0f, 30.0f, 40.0f}) {
        const Spot start = here.Moved(0, lead);
        std::vector<Manoeuvre> ways = ManoeuvresBetween(start, goal, LeastRadius());
        std::ranges::sort(ways, {}, length);
        for (const Manoeuvre& way : ways) {
            if (!StaysWithin(start, way, bounds)) continue;
            // Driven on a copy, so a way that fails leaves this course as it was. The first that
            // passes wins: the shortest one for the shortest lead that works.
            Course trial = *this;
            trial.Advance(lead);
            for (const Move& move : way) trial.Advance(move.length, move.degrees);
            if (std::ranges::any_of(avoided, [&](const Footprint& ground) { return trial.Sweeps(ground); })) continue;
            *this = std::move(trial);
            return true;
        }
    }
    return false;
}

void Course::Follow(const std::vector<Vec3>& line) {
    for (const Spot& spot : SpotsOf(line)) {
        if (glm::distance(spot.position, here.position) > 0.5f) MoveTo(spot);
    }
}

void Course::ChangeGear() {
    const bool reverse = !IsReversing();
    if (route.legs.back().points.size() < 2) route.legs.pop_back();
    route.legs.push_back({.reverse = reverse});
    // In reverse the trailer's axle leads and the tractor is placed from it, so from here on
    // `here` follows that axle. It looks in the direction of travel, hence the half turn.
    const Spot pivot = reverse && rig.trailer ? rig.TrailerAxle() : rig.axle;
    here = pivot.Moved(0, 0, reverse ? 180 : 0);
    MoveTo(here);
}

void Course::AddCrossing(float reach, float period, float blockedSeconds) {
    RouteLeg& leg = route.legs.back();
    leg.crossings.push_back({LengthOf(leg.Line()), reach, period, blockedSeconds});
}

void Course::MoveTo(const Spot& next) {
    const float moved = glm::distance(here.position, next.position);
    if (!rig.trailer) {
        rig.axle = next.Moved(0, 0, IsReversing() ? 180 : 0);
    } else if (!IsReversing()) {
        // Must come before the tractor moves: the trailer's axle is still at its old place, and
        // the trailer turns to point from there to the new kingpin.
        rig.trailerYaw = YawOf(next.position - rig.TrailerAxle().position);
        rig.axle = next;
    } else if (moved > 0) {
        const float curvature = glm::radians(DeltaAngle(here.yaw, next.yaw)) / moved;
        // The angle between tractor and trailer that holds the trailer on this curve. With 9.95 m
        // from kingpin to axle and a radius of 20 m it is 26.4 degrees. A step of 1 m closes 40%
        // of what is left to it.
        const float needed = -glm::degrees(std::atan(rig.KingpinToAxle() * curvature));
        const float hitch = Lerp(DeltaAngle(rig.trailerYaw, rig.axle.yaw), needed, moved / kSwingLength);
        rig.trailerYaw = next.yaw + 180;
        rig.axle = next.Moved(0, -rig.KingpinToAxle(), 180 + hitch);
    }
    here = next;
    stations.push_back({here, rig, style, deck, rig.Footprints()});
    if (rig.trailer && IsReversing()) {
        stations.back().swept.front().size.x += 2 * kSwingRoom;
        stations.back().style.width = std::max(style.width, kLeastReversingLane);
    }
    route.legs.back().points.push_back({here.position, style.speed, style.boost});
}

}  // namespace Vrell::Content
