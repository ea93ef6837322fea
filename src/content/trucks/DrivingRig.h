#pragma once

#include <memory>

#include "engine/cameras/CameraBrain.h"
#include "engine/render/RenderTexture.h"
#include "engine/vehicle/PlayerCamera.h"

namespace Engine {
class Material;
}

// What a scene needs for driving, apart from a vehicle and the screen's controls. Call these inside its builder.
namespace Vrell::Content {

struct DrivingRig {
    Engine::Ref<Engine::SceneObject> root;
    Engine::Ref<Engine::Camera> camera;  ///< The main one, with the brain and the ear.
    Engine::Ref<Engine::PlayerCamera> playerCamera;
};

/// The cameras and their stack, the keyboard, the ignition switch, the mirror, and the services that stop, reset and
/// damage the player's vehicle. All of it ends with the scene.
DrivingRig BuildDrivingRig();

/// The nitrous boost with its flames and speed lines.
void AddBoost(Engine::SceneObject& parent);
/// A ribbon on the road that shows where the player's steering leads.
void AddGuideRibbon(Engine::SceneObject& parent);
/// The guide ribbon's look, which all levels share. Only levels show it, so the start prepares it as well.
std::shared_ptr<Engine::Material> GuideRibbonFinish();
/// A box of water, by its centre and size, that splashes and puts the player back on the road. It draws nothing.
Engine::SceneObject& AddWaterHazard(Engine::SceneObject& parent, const Engine::Vec3& centre, const Engine::Vec3& size);

/// What the driver's door mirror sees, while `RearViewCameraController` shows it. It is not mirrored.
std::shared_ptr<Engine::RenderTexture> MirrorPicture();

}  // namespace Vrell::Content
