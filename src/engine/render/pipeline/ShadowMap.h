#pragma once

#include "engine/render/Shader.h"
#include "engine/render/pipeline/DrawList.h"

namespace Engine {

/// The depth of the world as the sun sees it, over a disc that reaches from the camera into its view.
class ShadowMap {
public:
    ShadowMap();

    /// Places the map, and returns the sun's view, for which the casters are then gathered.
    CameraPass Aim(const CameraPass& viewer, const Vec3& towardsSun, float distance, int texels);
    /// Leaves the map as the target.
    void Draw(std::span<const DrawItem> casters);

    void Bind(int unit);
    /// From world space to the map's coordinates and depth, all in 0..1.
    Mat4 Matrix() const;
    bool Covers(const Bounds& bounds) const;
    int Texels() const { return size; }
    float TexelMetres() const { return texelMetres; }

private:
    void Allocate(int texels);

    Shader shader;
    Gpu::Handle texture{Gpu::Handle::Kind::Texture};
    Gpu::Handle framebuffer{Gpu::Handle::Kind::Framebuffer};
    int size = 0;
    float texelMetres = 0;
    Mat4 viewProjection;
};

}  // namespace Engine
