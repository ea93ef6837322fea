#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Engine {
class Material;
class MeshRenderer;
class PlayerCamera;
}  // namespace Engine

namespace Vrell {

/// A piece of scenery that turns see-through while it hides the vehicle.
class OccludeWhenPointed : public Engine::Component {
public:
    static constexpr std::string_view kTransparentMaterial = "Transparent";

    void ChangeMatAlpha();
    void ReturnMat();

protected:
    void OnFirstFrame() override;

private:
    Engine::Ref<Engine::MeshRenderer> renderer;
    std::shared_ptr<Engine::Material> startingMaterial;
    std::shared_ptr<Engine::Material> transparentMaterial;
};

/// A trigger between the chase camera and the vehicle. Scenery inside it fades, so the camera need not dodge.
class CameraOcclude : public Engine::Component {
public:
    /// The active player camera when unset. Named as designers know it, although the language keeps such names for
    /// itself.
    Engine::Ref<Engine::PlayerCamera> _Camera;  // NOLINT(bugprone-reserved-identifier)

protected:
    void OnFirstFrame() override;
    void OnColliderEntered(Engine::Collider& other) override;
    void OnColliderExited(Engine::Collider& other) override;
};

}  // namespace Vrell
