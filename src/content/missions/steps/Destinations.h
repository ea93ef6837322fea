#pragma once

#include "content/missions/Guidance.h"
#include "content/missions/Mission.h"
#include "content/missions/course/Course.h"
#include "engine/physics/Collider.h"

// The places where the driving of a level ends. Each function adds the step that waits for the truck to get there.
namespace Vrell::Content {

void AddDelivery(Mission& mission, const Route& route, const Course::Finish& finish);
void AddParkingBay(Mission& mission, const Route& route, const Course::Finish& finish);
void AddFinishLine(Mission& mission, const Route& route, const Spot& line, float width);

/// The ground under the whole rig, looking the way that it comes in.
Footprint BayOf(const Course::Finish& finish);
/// A glow on the ground and a pin that bobs over it, with a dot for the minimap.
Engine::SceneObject& AddBeacon(Engine::SceneObject& parent, const Footprint& ground);
/// A trigger that stands on the ground.
Engine::BoxCollider& AddZone(Engine::SceneObject& parent, const Spot& spot, const Engine::Vec3& size);
/// Marks out the ground that the rig is to stand on.
void PaintBay(Engine::SceneObject& parent, const Course::Finish& finish);
/// Turns the pointer arrow to the target, and draws the step's route on the minimap.
void PointAtWhilePlaying(Mission::Step& step, Engine::Transform& target);

}  // namespace Vrell::Content
