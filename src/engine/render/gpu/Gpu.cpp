/*
 * Keeps track of GL state, draw counts and object lifetimes in the Context service. SetState skips
 * GL when nothing has changed, so blending, stencil, culling, depth and masks must be changed
 * through it alone, or the remembered state no longer matches. Drew and TrianglesUntilFlush work
 * as a pair: the second says how much to hand over, and the first counts it and flushes.
 */
#include "engine/render/gpu/Gpu.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include <GLES3/gl3.h>

#include "engine/core/Service.h"

namespace Engine::Gpu {
namespace {

/// Found by measuring a busy city street: far fewer and GL spends its time starting, far more and the tiles wait.
constexpr int kTrianglesPerBatch = 8000;

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

void SetBlend(Blend blend) {
    Switch(GL_BLEND, blend != Blend::Opaque);
    if (blend == Blend::Additive) {
        // Leaves the target's alpha as it was, so added light does not make a transparent target
        // more opaque.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        const GLenum source = blend == Blend::Alpha ? GL_SRC_ALPHA : GL_ONE;
        // Alpha takes a source factor of one even for unmultiplied colour, which leaves the target
        // premultiplied: half-transparent white on an empty target gives 0.5 in all four channels.
        glBlendFuncSeparate(source, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

void SetStencil(Stencil stencil, int value) {
    Switch(GL_STENCIL_TEST, stencil != Stencil::Ignore);
    glStencilFunc(GL_EQUAL, value, 0xFF);
    GLenum change = GL_KEEP;
    if (stencil == Stencil::Increment) change = GL_INCR;
    if (stencil == Stencil::Decrement) change = GL_DECR;
    // The count changes only where both the stencil and the depth test pass.
    glStencilOp(GL_KEEP, GL_KEEP, change);
}

}  // namespace

void Drew(int triangles) {
    Context& context = Service<Context>();
    ++context.statistics.draws;
    context.statistics.triangles += triangles;
    context.trianglesUnsent += triangles;
    if (!context.isSoftware || context.trianglesUnsent < kTrianglesPerBatch) return;
    context.trianglesUnsent = 0;
    glFlush();
}

int TrianglesUntilFlush() {
    const Context& context = Service<Context>();
    if (!context.isSoftware) return std::numeric_limits<int>::max();
    // At least 1, so that a caller who draws in parts of this size always moves on.
    return std::max(kTrianglesPerBatch - context.trianglesUnsent, 1);
}

bool IsSoftwareDevice() {
    const auto* text = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view device = text ? text : "";
    const auto isNamed = [device](const char* name) { return device.find(name) != std::string_view::npos; };
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"}, isNamed);
}

void SetState(const State& state) {
    auto& known = Service<Context>().state;
    if (known == state) return;
    // A new context starts with no known state, so its first call sets everything.
    known = state;
    SetBlend(state.blend);
    SetStencil(state.stencil, state.stencilValue);
    Switch(GL_CULL_FACE, state.cull != Cull::None);
    glFrontFace(GL_CW);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);
    Switch(GL_DEPTH_TEST, state.depthTest);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(state.depthWrite);
    glColorMask(state.colorWrite, state.colorWrite, state.colorWrite, state.colorWrite);
}

void SetScissor(const std::optional<Area>& area) {
    Switch(GL_SCISSOR_TEST, area.has_value());
    // GL rejects a negative size and would keep the previous rectangle, so an inverted area
    // becomes an empty one.
    if (area) glScissor(area->corner.x, area->corner.y, std::max(area->size.x, 0), std::max(area->size.y, 0));
}

void Clear(const std::optional<Color>& color) {
    // glClear obeys the write masks and the scissor, so depth and colour writing must be on and
    // the scissor off for the whole target to be cleared.
    SetState({.depthWrite = true});
    SetScissor({});
    if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

std::uint32_t Handle::Id() {
    if (Exists()) return id;
    // Ties the name to the present context. Once that is gone, Exists is false: Release then
    // deletes nothing, and Id makes a new object.
    context = Service<Context>().Life();
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &id); break;
        case Kind::VertexArray: glGenVertexArrays(1, &id); break;
        case Kind::Texture: glGenTextures(1, &id); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &id); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &id); break;
        case Kind::Program: id = glCreateProgram(); break;
    }
    return id;
}

void Handle::Release() {
    if (!Exists()) return;
    context = {};
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &id); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &id); break;
        case Kind::Texture: glDeleteTextures(1, &id); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &id); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &id); break;
        case Kind::Program: glDeleteProgram(id); break;
    }
}

}  // namespace Engine::Gpu
