#pragma once

#include "engine/ui/Image.h"

namespace Vrell {

/// Makes the button on its object switch another object on and off. The image there shows what a click would do.
class ShowHideToggleButton : public Engine::Component {
public:
    std::shared_ptr<Engine::Sprite> showSprite;
    std::shared_ptr<Engine::Sprite> hideSprite;
    Engine::Ref<Engine::SceneObject> targetObject;

    void ToggleVisibility();

protected:
    void OnFirstFrame() override;

private:
    Engine::Ref<Engine::Image> buttonImage;
};

}  // namespace Vrell
