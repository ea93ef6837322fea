#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace Engine {

/// Anti-aliasing as a pass over the finished picture: where the brightness changes sharply, each pixel is blended
/// along the edge with its neighbours. A software rasteriser pays several times as much for multisampling.
class EdgeSmoother {
public:
    EdgeSmoother();

    /// Draws `picture`, smoothed, over the whole of the target in use.
    void Draw(RenderTexture& picture);

private:
    Shader shader;
    Mesh screen;
};

}  // namespace Engine
