#pragma once

#include <vector>

namespace Engine {

/// A value over time, smooth through its keys and level before the first and after the last.
struct Curve {
    struct Key {
        float time = 0;
        float value = 0;
        float slope = 0;  ///< With 0 the value eases into and out of the key.
    };

    /// In the order of their times. The default eases from 0 to 1.
    std::vector<Key> keys{{0, 0}, {1, 1}};

    /// 0 without keys.
    float Evaluate(float time) const;
};

}  // namespace Engine
