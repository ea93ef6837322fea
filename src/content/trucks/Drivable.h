#pragma once

#include "content/trucks/TrailerModel.h"
#include "content/trucks/TruckModel.h"
#include "engine/scene/Template.h"
#include "engine/vehicle/Trailer.h"

// Turns models into vehicles. Call these inside a template or a scene builder.
namespace Vrell::Content {

/// The body, its colliders and its wheels, and what the camera needs to know of them.
void AddChassis(Engine::SceneObject& root, const VehicleModel& model, float mass, const Engine::Vec3& centreOfMass);

/// Gives the truck model below `root` all that it needs to be the player's: physics, lamps, effects and sounds.
Engine::CarController& MakeDrivable(Engine::SceneObject& root, const TruckModel& model);

/// Sets torque, steering and braking from that vehicle's stats in the catalogue, at its saved upgrade stages.
void ApplyUpgrades(Engine::CarController& car, int vehicleId);

/// Builds a trailer on `root`, standing on its legs and ready to be coupled.
Engine::Trailer& BuildTowable(Engine::SceneObject& root, const TrailerDesign& design);
Engine::Template TowableTemplate(const TrailerDesign& design);

}  // namespace Vrell::Content
