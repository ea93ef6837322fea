#pragma once

#include <optional>

#include "engine/render/RenderTexture.h"

namespace Engine {

/// The picture of a frame. It is kept apart from the window's, so that it can be read at any time and at any size.
class ScreenTarget {
public:
    void Resize(glm::ivec2 pixels, int wantedSamples);

    /// What cameras draw into. With anti-aliasing this is not the picture itself, which `Resolve` then fills.
    std::uint32_t WorldFramebuffer();
    void ClearWorld();
    void Resolve();
    RenderTexture& Picture() { return *picture; }
    void CopyToWindow();

private:
    void AllocateMultisampled();
    void Copy(std::uint32_t from, std::uint32_t to);

    std::optional<RenderTexture> picture;
    int samples = 0;
    Gpu::Handle multisampled{Gpu::Handle::Kind::Framebuffer};
    Gpu::Handle color{Gpu::Handle::Kind::Renderbuffer};
    Gpu::Handle depth{Gpu::Handle::Kind::Renderbuffer};
};

}  // namespace Engine
