#pragma once

#include "content/trucks/VehicleModel.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Template.h"

namespace Engine {
class CarController;
}

/// What a vehicle gives off. Positions are local to the parent.
namespace Vrell::Content::Effects {

// These two start switched off.
Engine::SceneObject& Smoke(Engine::SceneObject& parent, const Engine::Vec3& position);
Engine::SceneObject& Flame(Engine::SceneObject& parent, const Engine::Vec3& position);
/// A fireball and its bang, then a column of smoke for as long as the object lasts.
Engine::Template Explosion();
/// Spray and its sound. It removes itself.
Engine::Template Splash();

/// Puffs while the engine pulls.
void Exhaust(Engine::CarController& car, const Engine::Vec3& tip);
/// A soft dark patch on the ground, which keeps a vehicle from floating where no shadows are drawn.
Engine::MeshRenderer& GroundShade(Engine::SceneObject& root, const ModelBox& bounds);

// These two wait to be played.
/// A jet that points backwards from its object.
Engine::ParticleSystem& BoostFlame(Engine::SceneObject& parent);
/// Streaks that rush past a camera, when the parent is one.
Engine::ParticleSystem& SpeedLines(Engine::SceneObject& parent);

}  // namespace Vrell::Content::Effects
