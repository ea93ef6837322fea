#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"

// What truck and trailer models have in common. Positions are in the space of the model's root, which is on the ground
// with +Z forward.
namespace Vrell::Content {

/// Every truck carries its fifth wheel, and every trailer its kingpin, this far above the ground.
constexpr float kCouplingHeight = 1.25f;
/// No corner of a trailer is further from its kingpin, so this much is kept clear ahead of a fifth wheel.
constexpr float kTrailerSwing = 1.6f;
/// Of every body, without mirrors.
constexpr float kVehicleWidth = 2.5f;

struct WheelModel {
    Engine::Ref<Engine::Transform> hub;    ///< A child of the root: move it with the suspension and steer it about Y.
    Engine::Ref<Engine::Transform> wheel;  ///< The hub's child: spin it about X. The caliper stays with the hub.
    Engine::Ref<Engine::MeshRenderer> rim;
    Engine::Vec3 centre;  ///< At rest.
    float radius = 0;
    float width = 0;
    bool steered = false;
    bool driven = false;

    bool IsLeft() const { return centre.x < 0; }
};

/// The lit looks of the lamps, each one object that starts switched off.
struct LampModels {
    Engine::Ref<Engine::SceneObject> head;  ///< With the marker lamps. A trailer has only those.
    Engine::Ref<Engine::SceneObject> tail;
    Engine::Ref<Engine::SceneObject> brake;
    Engine::Ref<Engine::SceneObject> reverse;
    Engine::Ref<Engine::SceneObject> leftIndicator;
    Engine::Ref<Engine::SceneObject> rightIndicator;
};

/// A box for a collider.
struct ModelBox {
    Engine::Vec3 centre;
    Engine::Vec3 size;

    static ModelBox Between(const Engine::Vec3& low, const Engine::Vec3& high) {
        return {(low + high) / 2.0f, high - low};
    }
};

struct VehicleModel {
    Engine::Ref<Engine::SceneObject> body;  ///< A child of the root with everything but the wheels.
    std::vector<WheelModel> wheels;         ///< Axle by axle from the front, the left one first.
    LampModels lamps;
    std::vector<ModelBox> colliders;  ///< They leave the wheels and the ground clear.
    ModelBox bounds;                  ///< From the ground up, without mirrors and aerials.
};

}  // namespace Vrell::Content
