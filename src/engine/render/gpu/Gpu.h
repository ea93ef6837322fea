#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Maths.h"
#include "engine/core/Ref.h"

// A thin layer over OpenGL ES, for the parts of the engine that draw. Nothing here may be called outside drawing.
// Every target holds sRGB colour with premultiplied alpha, depth and an 8-bit stencil.
namespace Engine::Gpu {

enum class Blend { Opaque, Alpha, Premultiplied, Additive };
enum class Cull { None, Back, Front };

/// With any but `Ignore`, a pixel is drawn only where the stencil equals `State::stencilValue`.
enum class Stencil { Ignore, Test, Increment, Decrement };

struct State {
    Blend blend = Blend::Opaque;
    Cull cull = Cull::None;
    bool depthTest = false;
    bool depthWrite = false;
    bool colorWrite = true;
    Stencil stencil = Stencil::Ignore;
    int stencilValue = 0;

    bool operator==(const State&) const = default;
};

/// Holds for all draws until the next call.
void SetState(const State& state);

/// In pixels from the bottom left corner of the target.
struct Area {
    glm::ivec2 corner;
    glm::ivec2 size;
};
void SetScissor(const std::optional<Area>& area);

/// Clears the depth and stencil of the whole target, and its colour if one is given.
void Clear(const std::optional<Color>& color);

struct Statistics {
    int draws = 0;
    int triangles = 0;
};

/// What the present run knows of its GL context.
struct Context : Object {
    std::optional<State> state;
    Statistics statistics;
    bool isSoftware = false;  ///< The device is a rasteriser on the processor.
    int trianglesUnsent = 0;  ///< Handed to GL since it was last told to start on them.
};

/// Counts a draw, and on a software rasteriser now and then lets GL start on what it has been given. Such a
/// rasteriser sorts every triangle into screen tiles on the calling thread and fills the tiles on others only once
/// told to begin; told often, it fills one part of the frame while it sorts the next, instead of one after the other.
/// A graphics card would only lose by it.
void Drew(int triangles);
/// How many triangles a draw may hand over before GL should be told to start: a long draw goes in parts of this.
int TrianglesUntilFlush();

/// Whether the context draws on the processor: GL names the device.
bool IsSoftwareDevice();

/// Owns one GL object. It reads as empty in a later run, whose context may be another.
class Handle {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    explicit Handle(Kind what) : kind(what) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Release(); }

    bool Exists() const { return context.IsAlive(); }
    /// Makes the object if there is none.
    std::uint32_t Id();
    void Release();

private:
    Kind kind;
    std::uint32_t id = 0;
    Lifetime context;
};

}  // namespace Engine::Gpu
