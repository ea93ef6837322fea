#include "engine/render/pipeline/ShadowMap.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Camera.h"

namespace Engine {
namespace {

/// Metres towards the sun and away from it that the map spans, so that a tower or a crane casts from afar.
constexpr float kDepthReach = 150;

constexpr const char* kVertexSource = R"(
layout(location = 0) in vec4 aPosition;
uniform mat4 uMatrix;
void main() { gl_Position = uMatrix * aPosition; }
)";

}  // namespace

ShadowMap::ShadowMap() : shader("Shadow", kVertexSource, "void main() {}") {}

CameraPass ShadowMap::Aim(const CameraPass& viewer, const Vec3& towardsSun, float distance, int texels) {
    if (texels != size) Allocate(texels);
    const float radius = distance * 0.55f;
    texelMetres = 2 * radius / static_cast<float>(size);

    const Mat4 view =
        glm::mat4_cast(glm::conjugate(LookRotation(-towardsSun, std::abs(towardsSun.y) > 0.99f ? kForward : kUp)));
    const Vec3 focus = viewer.position + viewer.camera->GetTransform().Forward() * (distance * 0.4f);
    // Moving by whole texels keeps the edges of shadows from crawling.
    const Vec3 centre = glm::round(Vec3(view * Vec4(focus, 1)) / texelMetres) * texelMetres;
    viewProjection = glm::orthoLH_NO(centre.x - radius, centre.x + radius, centre.y - radius, centre.y + radius,
                                     centre.z - kDepthReach, centre.z + kDepthReach) *
                     view;
    return {viewer.camera, view, viewProjection, viewer.position, {size, size}};
}

void ShadowMap::Allocate(int texels) {
    size = texels;
    Bind(0);
    // Sixteen bits step 5 mm through the map's 300 m of depth, finer than any offset that a caster needs, and a
    // software rasteriser fills, clears and reads half as many bytes as with floats.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture.Id(), 0);
}

void ShadowMap::Draw(std::span<const DrawItem> casters) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, size, size);
    Gpu::Clear({});
    if (!shader.Use()) return;
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 1);  // One step of depth, and more where the caster slopes away from the sun.
    for (const DrawItem& caster : casters) {
        Gpu::SetState({.cull = caster.HiddenSide(), .depthTest = true, .depthWrite = true});
        shader.Set("uMatrix", caster.matrix ? viewProjection * *caster.matrix : viewProjection);
        caster.mesh->Draw(caster.range.first, caster.range.count);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void ShadowMap::Bind(int unit) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
}

Mat4 ShadowMap::Matrix() const {
    return glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f)) * viewProjection;
}

bool ShadowMap::Covers(const Bounds& bounds) const {
    return bounds.Transformed(viewProjection).Overlaps({Vec3(-1), Vec3(1)});
}

}  // namespace Engine
