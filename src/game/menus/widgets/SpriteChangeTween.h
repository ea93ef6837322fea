#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/ui/Image.h"

namespace Vrell {

/// A slideshow that fades each picture in and out, while a logo fades the other way.
class SpriteChangeTween : public Engine::Component {
public:
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Image> logoImage;
    std::vector<std::shared_ptr<Engine::Sprite>> allSprites;
    bool randomOrder = false;  ///< Only the start is random, and never the last picture.

    /// Shows the present picture from the start of its turn.
    void AnimateImageFade();
    void GoToNextOne();

protected:
    void OnFirstFrame() override;

private:
    Engine::Tween FadeThereAndBack(Engine::Image& target, float there) const;

    Engine::Tween turn;
    int counter = 0;
};

}  // namespace Vrell
