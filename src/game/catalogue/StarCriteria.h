#pragma once

#include <string>

#include "engine/core/Asset.h"

namespace Vrell {
class LevelData;
}

namespace Vrell::LevelArchitecture {

/// A rule that rates a finished level.
class StarCriteria : public Engine::Asset {
public:
    std::string criteriaDescription;  ///< A note for designers.

    /// 1, 2 or 3.
    virtual int EvaluateStars(const LevelData& level) const = 0;
};

}  // namespace Vrell::LevelArchitecture
