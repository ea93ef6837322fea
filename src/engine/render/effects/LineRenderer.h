#pragma once

#include <memory>
#include <vector>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace Engine {

/// A ribbon through some points that turns to face the camera. Its texture runs once along the whole length (u).
class LineRenderer : public Drawable {
public:
    std::vector<Vec3> positions;
    bool worldSpace = true;  ///< Otherwise the positions are local to the object.
    float startWidth = 1;    ///< Metres.
    float endWidth = 1;
    Color startColor;
    Color endColor;
    std::shared_ptr<Material> material;  ///< Unlit and transparent when there is none.

    /// Gives this line a copy of its material to change as it likes.
    std::shared_ptr<Material> OwnMaterial();

    void Submit(DrawList& list) override;
};

}  // namespace Engine
