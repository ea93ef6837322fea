#pragma once

#include <optional>

#include "engine/render/RenderTexture.h"
#include "engine/render/pipeline/EdgeSmoother.h"

namespace Engine {

/// The picture of a frame. It is kept apart from the window's, so that it can be read at any time and at any size.
class ScreenTarget {
public:
    void Resize(glm::ivec2 pixels, bool antiAliasing);

    /// What cameras draw into. With anti-aliasing this is not the picture itself, which `Resolve` then fills.
    std::uint32_t WorldFramebuffer();
    void ClearWorld();
    void Resolve();
    RenderTexture& Picture() { return *picture; }
    void CopyToWindow();

private:
    void Copy(std::uint32_t from, std::uint32_t to);

    std::optional<RenderTexture> picture;
    std::optional<RenderTexture> world;  ///< Only with anti-aliasing.
    std::optional<EdgeSmoother> smoother;
};

}  // namespace Engine
