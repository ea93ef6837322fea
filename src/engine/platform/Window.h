#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Maths.h"

namespace Engine {

/// Thrown when there is no display, or none that offers OpenGL ES 3.0.
class DisplayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The game's window, with an OpenGL ES 3.0 context that is current for as long as it lives. It must outlive the
/// `Runtime` that draws into it.
class Window {
public:
    enum class Mode {
        Windowed,
        Fullscreen,
        Offscreen  ///< Needs no display, and keeps its size.
    };
    struct Options {
        std::string title;
        glm::ivec2 size{1280, 720};
        Mode mode = Mode::Windowed;
    };

    explicit Window(const Options& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Passes what has happened since the last call on to `Input` and `Screen`.
    void PumpEvents();
    /// Shows the frame that was just drawn.
    void Present();

    /// The window was closed, or the process got SIGINT or SIGTERM.
    bool IsCloseRequested() const { return closeRequested; }
    bool IsMinimised() const { return minimised; }

private:
    struct Native;

    std::unique_ptr<Native> native;
    bool closeRequested = false;
    bool minimised = false;
};

}  // namespace Engine
