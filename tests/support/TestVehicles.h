#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Template.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/Trailer.h"

/// Plain box-shaped vehicles and scenery, with the real physics and nothing to look at.
namespace TestVehicles {

enum class Chassis { TwoAxles, ThreeAxles, RearSteered };

/// A 7 t tractor, 6.2 m long and 2.4 m wide, tagged "Player". Its cab's collider is on the root object and its
/// chassis's on a child.
Engine::Template Truck(Chassis chassis = Chassis::TwoAxles);
/// A 9 t box trailer, 11 m long, with 8.5 m from the kingpin to the middle of its axles.
Engine::Template BoxTrailer();

/// Spawns the player's truck, ready to drive.
Engine::CarController& SpawnTruck(const Engine::Vec3& position = {}, float yaw = 0,
                                  Chassis chassis = Chassis::TwoAxles);
Engine::Trailer& SpawnTrailer(const Engine::Vec3& position, float yaw = 0);

/// A solid that stays where it is put.
Engine::BoxCollider& AddBlock(const Engine::Vec3& center, const Engine::Vec3& size, const Engine::Quat& rotation = {});
Engine::BoxCollider& AddZone(const Engine::Vec3& center, const Engine::Vec3& size);
/// A block that can be pushed.
Engine::RigidBody& AddCrate(const Engine::Vec3& center, const Engine::Vec3& size, float mass);
/// A plane through the origin, 4 km a side, that rises towards +Z by that share.
Engine::MeshCollider& AddGround(float slope = 0);

}  // namespace TestVehicles
