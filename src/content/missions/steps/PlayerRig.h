#pragma once

#include "content/missions/Mission.h"
#include "content/missions/course/Course.h"
#include "game/steps/vehicles/VehicleControlSteps.h"

// Giving the player a truck, and a trailer.
namespace Vrell::Content {

/// "box", or `{"kind": "box", "length": 12, "axles": 3, "paint": "#1F6FC4", "loaded": false}`.
TrailerDesign ReadTrailer(const Engine::Json& value);

/// Builds a trailer on its legs where that rig's would be. Its collisions count as the truck's.
Engine::Trailer& AddTrailer(Mission& mission, const Rig& rig);

/// The step that puts the player's truck there, with the rig's trailer coupled.
void AddSpawn(Mission& mission, const Rig& rig);

/// Makes the step hand the player's truck over, with that panel and the engine running.
void SetUpDriving(LevelArchitecture::MissionSystem::PlayerVehicleControlStep& step,
                  LevelArchitecture::MissionSystem::PlayerVehicleControlStep::HUDType panel);

}  // namespace Vrell::Content
