#pragma once

#include "content/props/Spot.h"
#include "engine/scene/SceneObject.h"

/// The moving and pushing things of a stunt course. Each stands on the middle of a road of that width, and those that
/// move are across it at every multiple of their period in game time.
namespace Vrell::Content::Hazards {

/// Seconds for which a truck cannot pass, each time that it comes by.
float SliderBlocks(float period);
float HammerBlocks(float period);
float SpinnerBlocks(float period);
float WindmillBlocks(float period);
/// For pistons and for a trapdoor.
float FloorBlocks(float period);
/// How far along the road a spinner's arm reaches, either way.
float SpinnerReach(float width);

/// A block that slides to and fro across the road.
void Slider(Engine::SceneObject& parent, const Spot& spot, float width, float period);
/// A weight that swings from a gantry.
void Hammer(Engine::SceneObject& parent, const Spot& spot, float width, float period);
/// An arm that sweeps round a post beside the road.
void Spinner(Engine::SceneObject& parent, const Spot& spot, float width, float period);
/// Four sails that sweep the road, on a mill that stands astride it.
void Windmill(Engine::SceneObject& parent, const Spot& spot, float width, float period);
/// A row of posts that shoot up out of the road.
void Pistons(Engine::SceneObject& parent, const Spot& spot, float width, float period);
/// Two leaves that bridge a gap of `kTrapdoorLength`, and drop open.
void Trapdoor(Engine::SceneObject& parent, const Spot& spot, float width, float period);
constexpr float kTrapdoorLength = 11;

/// Chevrons on the road that change a truck's velocity by `kick`, in metres per second in the spot's space.
void ForcePad(Engine::SceneObject& parent, const Spot& spot, float width, const Engine::Vec3& kick);

}  // namespace Vrell::Content::Hazards
