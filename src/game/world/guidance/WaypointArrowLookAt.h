#pragma once

#include "engine/render/MeshRenderer.h"

namespace Vrell::LevelArchitecture {

/// Turns an arrow model towards the live checkpoint, keeping it level. It shows only while there is one.
class WaypointArrowLookAt : public Engine::Component {
public:
    bool smooth = true;
    float damping = 6;             ///< The share of the remaining turn that it makes, per second.
    float minLookDistanceSqr = 5;  ///< Square metres on the level. Nearer than this it keeps its heading.
    bool disableInFreeRoam = true;

    void SetTarget(Engine::Transform* newTarget);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    static bool IsFreeRoamActive();

    Engine::Ref<Engine::Transform> currentTarget;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;
};

}  // namespace Vrell::LevelArchitecture
