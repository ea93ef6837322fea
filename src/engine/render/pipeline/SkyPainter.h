#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/render/pipeline/Atmosphere.h"

namespace Engine {

/// Fills whatever nothing solid has covered with the sky: gradient, sun, drifting clouds and stars.
class SkyPainter {
public:
    SkyPainter();

    void Draw(const CameraPass& pass, const Atmosphere& atmosphere);
    /// Has the driver compile what the sky needs, a night sky by day too, whether or not this camera shows one, while
    /// nobody is waiting for the frame.
    void WarmUp(const CameraPass& pass);

private:
    Shader shader;
    Shader starShader;
    std::shared_ptr<Mesh> dome;
    Mesh stars;
    std::shared_ptr<Texture> clouds;
};

}  // namespace Engine
