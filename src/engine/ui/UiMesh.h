#pragma once

#include <cstdint>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/core/Color.h"
#include "engine/ui/Rect.h"

namespace Engine {

/// Red, green, blue and alpha in 0..255.
using ColorBytes = glm::u8vec4;
/// Clamps each channel, and rounds halves to the even neighbour.
ColorBytes ToBytes(const Color& color);

/// The position is in the graphic's own space. All other channels reach the shader untouched, so they can carry style.
struct UiVertex {
    Vec3 position;
    Vec3 normal{0, 0, -1};
    Vec4 tangent{1, 0, 0, -1};
    ColorBytes color{255};
    Vec4 uv0;
    Vec4 uv1;
    Vec4 uv2;
    Vec4 uv3;
};

/// The triangles of one graphic. Both of their sides are drawn.
struct UiMesh {
    std::vector<UiVertex> vertices;
    std::vector<std::uint32_t> indices;

    void Clear();
    void AddTriangle(int a, int b, int c);
    void AddQuad(const Rect& area, const Color& color, const Rect& uv = {{0, 0}, {1, 1}});
};

}  // namespace Engine
