#pragma once

#include "content/props/MeshBuilder.h"

namespace Vrell::Content {

/// A wing for the back of a cab's roof.
struct SpoilerDesign {
    enum class Blade { Straight, Swept, Arched, Gull };
    enum class Mount { Ramp, Posts, SwanNecks, Ends, Pylon };
    enum class Finish { Paint, Carbon, Bright };

    Blade blade = Blade::Straight;
    Mount mount = Mount::Posts;
    Finish finish = Finish::Paint;
    float height = 0.25f;  ///< Metres above the roof.
    int decks = 1;
    bool endPlates = false;
};

/// Its origin is on the roof. `paint` is the material of the parts in the body's colour.
Prop BuildSpoiler(const SpoilerDesign& design, const std::shared_ptr<Engine::Material>& paint);

}  // namespace Vrell::Content
