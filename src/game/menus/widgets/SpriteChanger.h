#pragma once

#include <vector>

#include "engine/ui/Image.h"

namespace Vrell {

/// Steps the image on its object through a list of sprites.
class SpriteChanger : public Engine::Component {
public:
    std::vector<std::shared_ptr<Engine::Sprite>> imagesList;

    /// After the last comes the first.
    void NextImage() { Show(counter + 1); }

protected:
    void OnFirstFrame() override { Show(0); }

private:
    void Show(int index);

    int counter = 0;
};

}  // namespace Vrell
