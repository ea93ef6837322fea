#pragma once

#include <memory>

#include "engine/core/Maths.h"
#include "engine/scene/Component.h"

namespace Engine {
class CarController;
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Vrell {

/// A ribbon on the road that bends with the steering, and lies behind the vehicle in reverse. Its object needs a
/// `MeshRenderer`, and an `AutoAttachToPlayerVehicle` to carry it.
class DirectionGuidingLineRenderer : public Engine::Component {
public:
    float lineLength = 10;
    int segments = 10;       ///< Cross-sections; at least 2.
    float baseWidth = 0.3f;  ///< At the far end. It starts at 60 % of that.
    float steerWidthBoost = 0.2f;
    bool widthAffectsWithSteer = true;
    float maxSideOffset = 3;                     ///< Of the far end, at full lock.
    Engine::Quat Rotation;                       ///< The local rotation while reversing.
    std::shared_ptr<Engine::Material> material;  ///< The renderer's, which is drawn after other transparent things.
    Engine::Ref<Engine::CarController> vehicleController;  ///< Follows the attach component.

    /// Rebuilds the ribbon for a steering value in -1..1.
    void UpdateLine(float steer);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
};

}  // namespace Vrell
