#pragma once

#include "engine/ui/text/Text.h"

namespace Engine {

/// Text as an object of the scene, such as a number plate or a sign: unlit, centred on its object, and read by
/// someone who looks along the object's +Z. The style's sizes and the rectangle are in metres. It starts 0.5 m high in
/// the heading font, without wrapping.
class WorldText : public Text {
public:
    /// Turns to the main camera in every frame.
    bool faceCamera = false;

    WorldText();

protected:
    void OnCreate() override;
    void OnLateFrame() override;
};

}  // namespace Engine
