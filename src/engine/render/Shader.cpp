/*
 * Compiles and links a pair of GLSL sources on first use, then sets uniforms by name. Use must
 * come before Set, because glUniform calls act on whichever program is current. Locations are
 * looked up once per name and remembered for as long as the link stands.
 */
#include "engine/render/Shader.h"

#include <GLES3/gl3.h>

#include "engine/core/Log.h"

namespace Engine {
namespace {

std::string WithVersion(const std::string& source) {
    const std::size_t version = source.find("#version");
    // GLSL wants the version line first, so whatever precedes it is cut off, such as the line
    // break that opens a raw string.
    if (version != std::string::npos) return source.substr(version);
    return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n" + source;
}

/// Adds one stage to the program, and returns the compiler's remarks.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const std::string whole = WithVersion(source);
    const char* text = whole.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    std::array<char, 2048> remarks{};
    glGetShaderInfoLog(shader, remarks.size(), nullptr, remarks.data());
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, so it lives on until the program lets go of
    // it.
    glDeleteShader(shader);
    return remarks.data();
}

}  // namespace

Shader::Shader(std::string shaderName, std::string vertex, std::string fragment)
    : vertexSource(std::move(vertex)), fragmentSource(std::move(fragment)) {
    name = std::move(shaderName);
}

bool Shader::Use() {
    // A failed link still leaves a program behind, so it is neither tried nor logged again, and
    // later calls just return false.
    if (!program.Exists()) linked = Link();
    if (linked) glUseProgram(program.Id());
    return linked;
}

bool Shader::Link() {
    locations.clear();
    std::string remarks = Attach(program.Id(), GL_VERTEX_SHADER, vertexSource);
    remarks += Attach(program.Id(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program.Id());
    GLint succeeded = GL_FALSE;
    glGetProgramiv(program.Id(), GL_LINK_STATUS, &succeeded);
    // The stages' own compile status is not asked for: one that failed makes the link fail too,
    // and its remarks are logged then.
    if (succeeded) return true;
    std::array<char, 2048> linkRemarks{};
    glGetProgramInfoLog(program.Id(), linkRemarks.size(), nullptr, linkRemarks.data());
    Log::Error("[Shader] '{}' does not compile: {}{}", name, remarks, linkRemarks.data());
    return false;
}

int Shader::Location(std::string_view uniform) {
    // GL ignores a uniform set at location -1, so values set on a shader that failed to link do
    // nothing.
    if (!linked) return -1;
    if (const auto known = locations.find(uniform); known != locations.end()) return known->second;
    const std::string key(uniform);
    // A name that the program lacks is remembered as -1 too, which saves asking the driver each
    // time.
    return locations[key] = glGetUniformLocation(program.Id(), key.c_str());
}

void Shader::Set(std::string_view uniform, int value) {
    glUniform1i(Location(uniform), value);
}

void Shader::Set(std::string_view uniform, float value) {
    glUniform1f(Location(uniform), value);
}

void Shader::Set(std::string_view uniform, const Vec2& value) {
    glUniform2f(Location(uniform), value.x, value.y);
}

void Shader::Set(std::string_view uniform, const Vec3& value) {
    glUniform3f(Location(uniform), value.x, value.y, value.z);
}

void Shader::Set(std::string_view uniform, const Vec4& value) {
    glUniform4f(Location(uniform), value.x, value.y, value.z, value.w);
}

void Shader::Set(std::string_view uniform, const Color& value) {
    Set(uniform, Vec4(value.r, value.g, value.b, value.a));
}

void Shader::Set(std::string_view uniform, const Mat4& value) {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void Shader::Set(std::string_view uniform, std::span<const Vec4> values) {
    // An empty span has no first element to take the address of.
    if (!values.empty()) glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), &values[0].x);
}

}  // namespace Engine
