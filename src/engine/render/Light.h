#pragma once

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// Shines along its object's +Z. One sun counts (the active scene's, else the last one enabled), and of the lamps
/// the few nearest to the camera: they cost every pixel, so light a town with `Surface::nightGlow` instead.
class Light : public Component {
public:
    enum class Type { Sun, Spot, Point };

    Type type = Type::Sun;
    Color color;
    float intensity = 1;   ///< About 1 for the sun by day, and 2 to 4 for a headlamp.
    bool shadows = true;   ///< Only the sun casts any.
    float range = 40;      ///< Metres at which a lamp's light has faded away.
    float spotAngle = 70;  ///< The whole cone.

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
