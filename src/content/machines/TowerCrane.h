#pragma once

#include "content/machines/Hoist.h"
#include "game/machines/staticCraneController.h"

namespace Vrell::Content {

/// A lattice crane with a grab, whose mast stands on its origin and whose jib starts out along +Z.
class TowerCrane : public Hoist {
public:
    Engine::Ref<staticCraneController> controller;  ///< Its `toUseCamera` rides with the trolley.

    /// Inside a template or a scene builder.
    static TowerCrane& Build(Engine::SceneObject& root);

protected:
    Engine::Component& MakePickable(Cargo& cargo, const Engine::Vec3& offset) override;
    void LimitRope(float longest) override { controller->ropeDownLimit = longest; }
};

}  // namespace Vrell::Content
