#pragma once

#include "content/missions/LevelPlan.h"
#include "game/steps/objectives/CheckpointSequenceStep.h"

namespace Vrell::Content {

// The steps of a job that are done by driving.
void ReadDrive(const Engine::Json& step, LevelPlan& plan);
void ReadPullUp(const Engine::Json& step, LevelPlan& plan);
void ReadDeliver(const Engine::Json& step, LevelPlan& plan);
void ReadWait(const Engine::Json& step, LevelPlan& plan);

// What other steps are made of.
/// The yard that the player has reached. Fails at `entry` out on the road.
const Yard& YardAt(const Engine::Json& entry, const LevelPlan& plan);
/// A course from where the player stands in a yard to where the truck's origin is on `goal`, the last stretch of it
/// straight. Fails at `entry` when the yard has no room for it.
Course CourseTo(const Spot& goal, const Engine::Json& entry, const LevelPlan& plan);
/// The step that stops the truck on `goal`, or at the end of the "pieces" of `entry` that go on from there.
void PullUpAt(const Spot& goal, const Engine::Json& entry, LevelPlan& plan);
/// The way out of the yard, if the player is in one, and along the roads through a list of places. It moves the
/// plan's player on.
Route TripThrough(const Engine::Json& places, float speed, LevelPlan& plan);
/// A step in which the player's truck, and nothing else, clears these gates in their order.
LevelArchitecture::MissionSystem::Steps::CheckpointSequenceStep& AddCheckpoints(Mission& mission, const Route& route,
                                                                                const std::vector<Footprint>& gates);

}  // namespace Vrell::Content
