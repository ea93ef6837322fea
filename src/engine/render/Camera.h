#pragma once

#include <memory>
#include <optional>

#include "engine/core/Color.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class RenderTexture;

/// Draws what lies along its object's +Z, to the whole screen or to a texture.
class Camera : public Component {
public:
    enum class Clear { Sky, Color, DepthOnly };
    static constexpr const char* kMainTag = "MainCamera";

    float fieldOfView = 60;  ///< Vertical.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height of the view, in metres.
    float nearClip = 0.3f;
    float farClip = 1500;

    /// Cameras with a texture draw first, and then the others, each from the lowest depth to the highest.
    float depth = 0;
    LayerMask layers = kAllLayers;
    Clear clear = Clear::Sky;
    Color background = kBlack;
    std::shared_ptr<RenderTexture> targetTexture;

    // What a second view can go without.
    bool shadows = true;
    bool fog = true;
    int redrawInterval = 1;  ///< Frames from one drawing of the target texture to the next.

    /// The live camera tagged `kMainTag`; without one, the first live camera that draws to the screen.
    static Camera* Main();

    glm::ivec2 PixelSize() const;
    float Aspect() const;
    /// From world space to the camera's, which looks along +Z.
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    /// Pixels from the bottom left corner, and as z the metres in front of the camera (negative behind it).
    Vec3 WorldToScreen(const Vec3& point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
