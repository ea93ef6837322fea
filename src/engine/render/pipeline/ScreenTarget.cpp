#include "engine/render/pipeline/ScreenTarget.h"

#include <GLES3/gl3.h>

namespace Engine {

void ScreenTarget::Resize(glm::ivec2 pixels, int wantedSamples) {
    const bool resized = !picture || picture->Size() != pixels;
    if (resized) picture.emplace(pixels.x, pixels.y);
    if (!resized && samples == wantedSamples) return;
    samples = wantedSamples;
    for (Gpu::Handle* handle : {&multisampled, &color, &depth}) handle->Release();
    if (samples > 0) AllocateMultisampled();
}

void ScreenTarget::AllocateMultisampled() {
    const auto attach = [this](Gpu::Handle& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, picture->Size().x, picture->Size().y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    };
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled.Id());
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

std::uint32_t ScreenTarget::WorldFramebuffer() {
    return samples > 0 ? multisampled.Id() : picture->Framebuffer();
}

void ScreenTarget::ClearWorld() {
    glBindFramebuffer(GL_FRAMEBUFFER, WorldFramebuffer());
    Gpu::Clear(kBlack);
}

void ScreenTarget::Resolve() {
    if (samples == 0) return;
    picture->BeginDrawing();
    Gpu::Clear({});
    Copy(multisampled.Id(), picture->Framebuffer());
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
