#pragma once

#include "content/machines/Hoist.h"
#include "game/machines/PortCraneQDXController.h"

namespace Vrell::Content {

/// A gantry for containers, on rails that run along Z. Its origin is in the truck lane, under the overhanging end of
/// its girders; the stacks stand between its legs, to the right.
class PortCrane : public Hoist {
public:
    static constexpr int kRows = 4;
    static constexpr int kBays = 5;
    static constexpr int kTiers = 3;
    // The ground that it takes.
    static constexpr float kNearRail = 4.6f;
    static constexpr float kFarRail = 23;
    static constexpr float kRailLength = 46;

    Engine::Ref<PortCraneQDXController> controller;  ///< Its `freeLook` is the camera.

    /// Inside a template or a scene builder.
    static PortCrane& Build(Engine::SceneObject& root);
    /// Where a container stands. All three count from 0: away from the lane, along it, and upwards.
    static Engine::Vec3 Slot(int row, int bay, int tier);

protected:
    Engine::Component& MakePickable(Cargo& cargo, const Engine::Vec3& offset) override;
    void LimitRope(float longest) override { controller->ropeDownLimit = longest; }

private:
    Engine::Ref<Engine::Transform> hanger;
};

}  // namespace Vrell::Content
