/*
 * Looks up the shadow, anti-aliasing and lamp settings of a quality level in a fixed table.
 */
#pragma once

#include <array>

#include "engine/platform/Screen.h"

namespace Engine {

/// What a quality level buys.
struct Quality {
    int shadowMapSize = 0;     ///< 0 for no shadows.
    float shadowDistance = 0;  ///< Metres from the camera.
    bool softShadows = false;
    bool antiAliasing = false;
    int lamps = 2;

    static Quality OfLevel(int level) {
        constexpr std::array<Quality, Screen::kHighestQuality + 1> kLevels{{
            {0, 0, false, false, 2},
            {512, 40, false, false, 2},
            {1024, 55, false, false, 2},
            {1024, 55, false, true, 4},
            {1024, 60, true, true, 4},
            {2048, 80, true, true, 4},
        }};
        // Levels outside the table get its nearest row, so -1 gives the first, which has no
        // shadows and two lamps.
        return kLevels[std::clamp(level, 0, Screen::kHighestQuality)];
    }
};

}  // namespace Engine
