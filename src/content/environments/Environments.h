#pragma once

#include <array>
#include <string_view>

#include "content/environments/RoadMap.h"

/// The places where levels are played. Each is a scene, to be added to the game scene and made the active one.
namespace Vrell::Content::Environments {

constexpr std::string_view kCity = "CityTraffic_New";
constexpr std::string_view kPort = "10_ContainerPortMode";
constexpr std::string_view kDesert = "Desert";
constexpr std::string_view kForest = "Forest";
constexpr std::string_view kSnow = "Snow";
constexpr std::string_view kParkingYard = "ParkingYard";
constexpr std::string_view kStuntArena = "StuntArena";

inline constexpr std::array<std::string_view, 5> kWithRoads{kCity, kPort, kDesert, kForest, kSnow};

/// The parking yard is level, at height 0, and empty this far from the origin along X and Z.
constexpr float kParkingYardReach = 100;
/// The stunt arena is open water this far from the origin along X and Z. Whoever falls in is reset.
constexpr float kStuntArenaReach = 260;
/// The height of all water.
constexpr float kWaterLevel = -3;
/// Scenery is hidden from the minimap, which shows a flat plan that lies just under this height instead.
constexpr float kMinimapPlanHeight = -1;

void Register();

/// The roads of an environment, whether or not it is loaded; null for one that has none.
const RoadMap* MapOf(std::string_view scene);

}  // namespace Vrell::Content::Environments
