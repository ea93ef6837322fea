#pragma once

#include <array>

#include "engine/render/Mesh.h"

namespace Engine {

/// The corners of a quad that reaches `right` and `up` either side of its centre, with a whole texture on it.
inline std::array<Vertex, 4> Billboard(const Vec3& centre, const Vec3& right, const Vec3& up, const Color& color) {
    return {{{centre - right - up, kUp, {0, 0}, color},
             {centre - right + up, kUp, {0, 1}, color},
             {centre + right + up, kUp, {1, 1}, color},
             {centre + right - up, kUp, {1, 0}, color}}};
}

}  // namespace Engine
