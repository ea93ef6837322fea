#pragma once

#include <memory>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/Template.h"

namespace Vrell::LevelArchitecture {

/// Shows the player what was hit: it changes colour, and a marker pops up above the spot.
class ParkingCollisionObjectModifier : public Engine::Component {
public:
    std::shared_ptr<Engine::Material> onHitMaterial;  ///< Optional.
    Engine::Template collisionObject;                 ///< The marker; optional.
    Engine::Ref<Engine::Camera> mainCamera;           ///< What the marker turns to; the camera stack's when unset.
    float spawnHeightOffset = 1.5f;
    bool autoDestroy = true;
    float autoDestroyDelay = 3;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleVehicleHit(const Engine::Collision& collision);
    void Animate(Engine::Transform& marker);
};

}  // namespace Vrell::LevelArchitecture
