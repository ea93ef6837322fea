#pragma once

#include "content/missions/LevelPlan.h"

namespace Vrell::Content {

/// How the levels of one mode are read.
struct ModeFormat {
    ModeType mode;
    std::string_view file;  ///< In `assets/levels`.
    void (*read)(const Engine::Json& level, LevelPlan& plan);
    std::vector<std::string_view> keys;  ///< Those that `read` takes care of.
};

const std::vector<ModeFormat>& ModeFormats();

}  // namespace Vrell::Content
