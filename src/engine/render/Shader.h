#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/render/gpu/Gpu.h"

namespace Engine {

/// A pair of GLSL ES 3.00 sources, compiled when first used. The version line and `precision highp float` are put in
/// front of a source that has no version line of its own.
class Shader : public Asset {
public:
    Shader(std::string shaderName, std::string vertex, std::string fragment);

    /// Makes this the shader that draws. False when it does not compile, which is logged once.
    bool Use();

    // These set a uniform of the shader in use; a name that it lacks is passed over.
    void Set(std::string_view uniform, int value);
    void Set(std::string_view uniform, float value);
    void Set(std::string_view uniform, const Vec2& value);
    void Set(std::string_view uniform, const Vec3& value);
    void Set(std::string_view uniform, const Vec4& value);
    void Set(std::string_view uniform, const Color& value);
    void Set(std::string_view uniform, const Mat4& value);
    void Set(std::string_view uniform, std::span<const Vec4> values);

private:
    bool Link();
    int Location(std::string_view uniform);

    std::string vertexSource;
    std::string fragmentSource;
    Gpu::Handle program{Gpu::Handle::Kind::Program};
    bool linked = false;
    std::map<std::string, int, std::less<>> locations;
};

}  // namespace Engine
