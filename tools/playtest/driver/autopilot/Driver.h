#pragma once

#include <deque>
#include <limits>
#include <optional>

#include "engine/vehicle/CarController.h"
#include "tools/playtest/driver/autopilot/Track.h"

namespace Playtest {

/// Steers, works the pedals and picks the gear of the player's vehicle so that it follows routes, one after another.
class Driver {
public:
    /// Drives this after what is left of the routes so far, without stopping between them where it need not.
    void Append(const Vrell::Content::Route& route);
    /// Forgets them, and so brings the vehicle to a stand.
    void Clear();

    /// Once before each frame. It keeps below `speedLimit`, in metres per second.
    void Work(Engine::CarController& car, float speedLimit = std::numeric_limits<float>::max());

    bool HasArrived() const { return tracks.empty(); }
    /// Metres of route covered so far, and still to go. Ground that a reset takes back counts only once.
    float Covered() const { return finished + furthest; }
    float Remaining() const;
    /// Whether the road ahead has room for the boost.
    bool CanBoost() const;

private:
    /// The axle that is kept on the track, looking the way that it travels.
    Vrell::Content::Spot Lead(const Engine::CarController& car) const;
    float ToEnd(const Engine::CarController& car) const;
    float Steering(const Engine::CarController& car, const Vrell::Content::Spot& lead, float lateral,
                   float speed) const;
    float SpeedForCrossings(const Engine::CarController& car, float speed) const;
    void WorkPedals(Engine::CarController& car, float speed, float wanted) const;
    void NextTrack();

    std::deque<Track> tracks;
    std::optional<Vrell::Content::Spot> rest;  ///< At the end of the last.
    float metres = 0;                          ///< Along the first.
    float furthest = 0;
    float finished = 0;
    bool isLost = true;  ///< The vehicle may be anywhere along the track.
};

}  // namespace Playtest
