#pragma once

#include "engine/render/Texture.h"

namespace Engine {

/// A texture that a camera draws into. It is transparent until one has.
class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height);

    void Bind(int unit = 0) override;

    // The rest is for use while drawing.
    /// Makes this the target of the draws that follow.
    void BeginDrawing();
    std::uint32_t Framebuffer();
    Bitmap Read();

private:
    Gpu::Handle framebuffer{Gpu::Handle::Kind::Framebuffer};
    Gpu::Handle depth{Gpu::Handle::Kind::Renderbuffer};
};

}  // namespace Engine
