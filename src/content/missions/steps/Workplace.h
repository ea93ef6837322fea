#pragma once

#include "content/missions/LevelPlan.h"

// Stopping the truck beside a machine, leaving it, and getting back in.
namespace Vrell::Content {

/// Pulls up at the step's "at", or in the middle of the yard, unless the truck stands there already. Answers the
/// place to build around: the middle of the trailer, or of the truck without one.
Spot ArriveAtWork(const Engine::Json& entry, LevelPlan& plan);
/// After a stop: waits for the truck to be on its marks, and brings the trailer into line however it came in.
Mission::Step& AddSettling(Mission& mission);
/// A new child of the scenery there.
Engine::SceneObject& AddSite(Mission& mission, const char* name, const Spot& spot);
/// Keeps all ways off the ground between two corners, which count from that place.
void Reserve(LevelPlan& plan, const Engine::Json& entry, const Spot& place, const Engine::Vec2& from,
             const Engine::Vec2& to);

/// Freezes the truck and its trailer where they are. Until the player is back, no bump counts and no key or reset
/// reaches them.
void LeaveTruck();
/// The step that gives the truck back, free and with its panel. A reset then leads to `stand`.
Mission::Step& AddReturnToTruck(Mission& mission, const Spot& stand);

}  // namespace Vrell::Content
