#pragma once

/// A yard in which to try the truck, both cranes and the forklift in turn, each machine with a load to move.
namespace Vrell::Content::TesterScene {

constexpr const char* kSceneName = "VehicleTester";

void Register();

}  // namespace Vrell::Content::TesterScene
