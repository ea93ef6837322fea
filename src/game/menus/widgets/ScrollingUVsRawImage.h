#pragma once

#include "engine/ui/Image.h"

namespace Vrell {

/// Scrolls the texture of a raw image without end.
class ScrollingUVsRawImage : public Engine::Component {
public:
    Engine::Vec2 uvAnimationRate{1, 0};  ///< Textures a second.
    Engine::Ref<Engine::RawImage> theRenderer;

protected:
    void OnLateFrame() override;

private:
    Engine::Vec2 uvOffset;
};

}  // namespace Vrell
