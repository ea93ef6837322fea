#pragma once

#include <memory>
#include <vector>

#include "engine/core/Asset.h"

namespace Engine {
class Sprite;
}

namespace Vrell {

/// Pictures that a screen picks from by index, such as the avatars.
class SpriteSet : public Engine::Asset {
public:
    std::vector<std::shared_ptr<Engine::Sprite>> Sprites;
};

}  // namespace Vrell
