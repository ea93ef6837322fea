#pragma once

#include <memory>

#include "engine/scene/SceneObject.h"

namespace Engine {
class Material;
class MeshRenderer;
}  // namespace Engine

namespace Vrell {

/// Drops the priority of this object's virtual camera to 0 after a while, so that another takes over.
class Deprioritize : public Engine::Component {
public:
    float delayTime = 4;  ///< Game seconds from the first frame.

    void LowerPriorityInTime(float afterTime);

protected:
    void OnFirstFrame() override { LowerPriorityInTime(delayTime); }

private:
    void Deprio();
};

/// Hides an online-only element whenever it is shown with no internet.
class NetworkReachabilityDisabler : public Engine::Component {
protected:
    void OnEnable() override;
};

/// Gives a surface another material when an event asks for it.
class SurfaceMatChange : public Engine::Component {
public:
    std::shared_ptr<Engine::Material> material;
    Engine::Ref<Engine::MeshRenderer> mesh;

    void ChangeMaterialOfSurface();
};

/// Lets an event put this object where another one is.
class TransformUtil : public Engine::Component {
public:
    void SetPositionAndRotation(const Engine::Transform* targetPosition);
};

/// Holds the layers that the third-person and the first-person view are meant to show.
class LayersToViewFromCamera : public Engine::Component {
public:
    static inline Engine::Ref<LayersToViewFromCamera> instance;  ///< The one created last.

    Engine::LayerMask TPVLayer = Engine::kAllLayers;
    Engine::LayerMask FPVLayer = Engine::kAllLayers;
    bool isFPV = false;

protected:
    void OnCreate() override { instance = this; }
};

/// A marker without behaviour.
class OnEnableLoadNextSceneCutscene : public Engine::Component {};

}  // namespace Vrell
