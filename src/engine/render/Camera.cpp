/*
 * Registers live cameras with the render world and turns their settings into view and projection
 * matrices. The pixel size of the target, texture or screen, sets both the aspect ratio and the
 * scale of projected points.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/Screen.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/pipeline/RenderWorld.h"

namespace Engine {

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : Service<RenderWorld>().cameras) {
        // The tag wins at once, even for a camera that draws to a texture.
        if (camera->Owner().tag == kMainTag) return camera;
        if (!first && !camera->targetTexture) first = camera;
    }
    return first;
}

glm::ivec2 Camera::PixelSize() const {
    return targetTexture ? targetTexture->Size() : Screen::Size();
}

float Camera::Aspect() const {
    // At least one pixel each way, so that an empty target cannot cause a division by zero.
    const Vec2 size = glm::max(PixelSize(), 1);
    return size.x / size.y;
}

Mat4 Camera::ViewMatrix() const {
    const Transform& transform = GetTransform();
    // Undoes the position, then the rotation; the object's scale is left out.
    return glm::translate(glm::mat4_cast(glm::conjugate(transform.Rotation())), -transform.Position());
}

Mat4 Camera::ProjectionMatrix() const {
    if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClip, farClip);
    const float halfWidth = orthographicSize * Aspect();
    return glm::orthoLH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, farClip);
}

Vec3 Camera::WorldToScreen(const Vec3& point) const {
    const Vec4 seen = ViewMatrix() * Vec4(point, 1);
    const Vec4 clip = ProjectionMatrix() * seen;
    // A point with no valid projection lands in the middle of the target.
    const Vec2 centred = clip.w == 0 ? Vec2() : Vec2(clip) / clip.w;
    return {(centred * 0.5f + 0.5f) * Vec2(PixelSize()), seen.z};
}

void Camera::OnEnable() {
    Service<RenderWorld>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Service<RenderWorld>().cameras, this);
}

}  // namespace Engine
