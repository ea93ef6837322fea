/*
 * Holds a frame off screen until it is copied to the window. `Resize` must come first, since the
 * other methods use the picture that it makes. Cameras then draw into the world framebuffer,
 * `Resolve` smooths that into the picture if the two differ, and `CopyToWindow` blits the picture
 * to framebuffer 0.
 */
#include "engine/render/pipeline/ScreenTarget.h"

#include <GLES3/gl3.h>

namespace Engine {

void ScreenTarget::Resize(glm::ivec2 pixels, bool antiAliasing) {
    if (!picture || picture->Size() != pixels) {
        picture.emplace(pixels.x, pixels.y);
        // Its size is now wrong; the code below makes it anew if it is still wanted.
        world.reset();
    }
    if (!antiAliasing) {
        world.reset();
    } else if (!world) {
        world.emplace(pixels.x, pixels.y);
        if (!smoother) smoother.emplace();
    }
}

std::uint32_t ScreenTarget::WorldFramebuffer() {
    return world ? world->Framebuffer() : picture->Framebuffer();
}

void ScreenTarget::ClearWorld() {
    glBindFramebuffer(GL_FRAMEBUFFER, WorldFramebuffer());
    Gpu::Clear(kBlack);
}

void ScreenTarget::Resolve() {
    if (!world) return;
    picture->BeginDrawing();
    Gpu::Clear({});
    smoother->Draw(*world);
}

void ScreenTarget::CopyToWindow() {
    Copy(picture->Framebuffer(), 0);
}

void ScreenTarget::Copy(std::uint32_t from, std::uint32_t to) {
    const glm::ivec2 size = picture->Size();
    Gpu::SetScissor({});
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace Engine
