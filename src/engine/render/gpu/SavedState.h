#pragma once

#include <array>

#include "engine/render/gpu/Gpu.h"

namespace Engine::Gpu {

/// Puts back the target, shader, textures and state that it found, so that one drawing can interrupt another.
class SavedState {
public:
    SavedState();
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;
    ~SavedState();

private:
    std::optional<State> state;
    int framebuffer = 0;
    int program = 0;
    std::array<int, 4> viewport{};
    std::array<int, 2> textures{};
    bool scissored = false;
};

}  // namespace Engine::Gpu
