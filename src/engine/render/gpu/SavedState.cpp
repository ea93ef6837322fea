/*
 * Reads the GL target, shader, viewport, scissor test and the 2D textures of the first two units
 * when made, and puts them back when destroyed, so nested instances must end in the reverse order
 * of their making.
 */
#include "engine/render/gpu/SavedState.h"

#include <GLES3/gl3.h>

#include "engine/core/Service.h"

namespace Engine::Gpu {

SavedState::SavedState() : state(Service<Context>().state), scissored(glIsEnabled(GL_SCISSOR_TEST)) {
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    for (GLenum unit = 0; unit < textures.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &textures[unit]);
    }
}

SavedState::~SavedState() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glUseProgram(program);
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    for (GLenum unit = 0; unit < textures.size(); ++unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, textures[unit]);
    }
    if (scissored) glEnable(GL_SCISSOR_TEST);
    // Without a state recorded at the start, the one in use now stays.
    if (state) SetState(*state);
}

}  // namespace Engine::Gpu
