#pragma once

#include "engine/core/Maths.h"

/// A developer's scene for trying the selected truck: a straight, a slope, a ramp, cones, water, a force zone, a
/// low bridge and a trailer. Everything is laid out to be driven at along +Z.
namespace Vrell::Content::ProvingGround {

constexpr const char* kSceneName = "ProvingGround";

// The middle of each feature, on the ground. The truck starts at the origin, on the straight.
inline const Engine::Vec3 kTrailerBay{-20, 0, -14};
inline const Engine::Vec3 kDropBay{-20, 0, 120};  ///< Uncouples the trailer.
inline const Engine::Vec3 kCones{-38, 0, 60};
inline const Engine::Vec3 kWall{-38, 0, 130};
inline const Engine::Vec3 kForceZone{20, 0, 40};
inline const Engine::Vec3 kRamp{20, 0, 80};
inline const Engine::Vec3 kSlope{38, 0, 70};
inline const Engine::Vec3 kBridge{0, 0, 150};
inline const Engine::Vec3 kPond{0, 0, 250};

void Register();

}  // namespace Vrell::Content::ProvingGround
