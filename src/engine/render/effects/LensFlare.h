#pragma once

#include "engine/core/Color.h"
#include "engine/render/Drawable.h"

namespace Engine {

/// The glare around a lamp. All the flares in view share one draw.
class LensFlare : public Drawable {
public:
    Color color;
    float brightness = 1;      ///< Scales both the size and the strength.
    float size = 1.5f;         ///< Metres across at a brightness of 1.
    bool directional = false;  ///< Seen only from the side that the object's +Z points to.

    void Submit(DrawList& list) override;
};

}  // namespace Engine
