#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/text/Typewriter.h"

namespace Vrell {

/// Pops a picture in, and then has a text typed beside it.
class TextImageChanger : public Engine::Component {
public:
    Engine::Ref<Engine::Typewriter> textProBody;
    Engine::Ref<Engine::Image> logoSprite;
    std::shared_ptr<Engine::Sprite> spritePro;
    std::string textBody;

    void ChangeImageAfterScale();
    void ChangeTextAfterScale();
};

}  // namespace Vrell
