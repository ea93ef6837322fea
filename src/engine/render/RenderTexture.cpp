/*
 * Keeps a colour texture and a depth and stencil buffer of the same size, joined in one
 * framebuffer. The GL objects are made on first use, and both drawing and reading go through
 * Framebuffer, so either may come first.
 */
#include "engine/render/RenderTexture.h"

#include <GLES3/gl3.h>

namespace Engine {

RenderTexture::RenderTexture(int width, int height) : Texture(glm::max(glm::ivec2(width, height), 1)) {
    wrap = Wrap::Clamp;
    filter = Filter::Linear;
}

void RenderTexture::Bind(int unit) {
    // Asked before Id() is called, as that makes the object.
    const bool isNew = !handle.Exists();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, handle.Id());
    if (isNew) Store(Bitmap(Size().x, Size().y));
}

std::uint32_t RenderTexture::Framebuffer() {
    // Later calls leave the bindings alone, whereas the first leaves this framebuffer bound.
    if (framebuffer.Exists()) return framebuffer.Id();
    Bind();
    glBindRenderbuffer(GL_RENDERBUFFER, depth.Id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, Size().x, Size().y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, handle.Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth.Id());
    return framebuffer.Id();
}

void RenderTexture::BeginDrawing() {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glViewport(0, 0, Size().x, Size().y);
}

Bitmap RenderTexture::Read() {
    Bitmap picture(Size().x, Size().y);
    // Only the read binding changes, so the target of later draws stays.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, Framebuffer());
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

}  // namespace Engine
