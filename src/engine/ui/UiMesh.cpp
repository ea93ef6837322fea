/*
 * Builds the triangle lists of interface graphics, by appending vertices with packed colours and
 * the indices that join them.
 */
#include "engine/ui/UiMesh.h"

namespace Engine {

ColorBytes ToBytes(const Color& color) {
    // NaN fails the comparison and gives 0. A channel of 0.5 gives 127.5, which becomes 128.
    const auto byte = [](float channel) { return channel > 0 ? std::lrint(std::min(channel, 1.0f) * 255) : 0; };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void UiMesh::Clear() {
    vertices.clear();
    indices.clear();
}

void UiMesh::AddTriangle(int a, int b, int c) {
    for (const int index : {a, b, c}) indices.push_back(static_cast<std::uint32_t>(index));
}

void UiMesh::AddQuad(const Rect& area, const Color& color, const Rect& uv) {
    // Taken before the corners are pushed: in a mesh that holds 4 vertices, the quad gets indices
    // 4, 5, 6 and 6, 7, 4.
    const int first = static_cast<int>(vertices.size());
    const ColorBytes bytes = ToBytes(color);
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        vertices.push_back({.position = {area.At(corner), 0}, .color = bytes, .uv0 = {uv.At(corner), 0, 0}});
    }
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first + 2, first + 3, first);
}

}  // namespace Engine
