#include "engine/platform/Window.h"

#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <SDL_syswm.h>
#include <malloc.h>

#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"

namespace Engine {
namespace {

constexpr glm::ivec2 kSmallestSize{640, 360};

/// A software rasteriser allocates and frees many megabytes a frame, and is three times slower when the allocator
/// hands them back to the system each time. What is kept is kept in each of the allocator's arenas, and the threads
/// that a load starts to paint and build spread over more of them from one load to the next, each arena keeping as
/// much as it ever held: with two arenas fifty loads grow the process by about 10 MB instead of 35, and frames and
/// loads take as long as before.
void KeepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_TOP_PAD, 64 << 20);
    mallopt(M_ARENA_MAX, 2);
}

[[noreturn]] void Fail(std::string_view what) {
    throw DisplayError(std::string(what) + ": " + SDL_GetError());
}

/// Whether the X server has destroyed the window, as a tool that closes it from outside does. Xlib's own handler
/// would end the process there, so the game would neither save nor quit with success.
bool windowDestroyed = false;
XErrorHandler previousErrorHandler = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
    if (error->error_code != BadWindow && error->error_code != BadDrawable) {
        return previousErrorHandler ? previousErrorHandler(display, error) : 0;
    }
    windowDestroyed = true;
    return 0;
}

void WatchForDestruction(SDL_Window* window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return;
    windowDestroyed = false;
    const XErrorHandler previous = XSetErrorHandler(OnXError);
    if (previous != OnXError) previousErrorHandler = previous;
}

Key Offset(Key first, int steps) {
    return static_cast<Key>(static_cast<int>(first) + steps);
}

std::optional<Key> ToKey(SDL_Scancode code) {
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return Offset(Key::A, code - SDL_SCANCODE_A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_0) return Offset(Key::Digit1, code - SDL_SCANCODE_1);
    switch (code) {
        case SDL_SCANCODE_LEFT: return Key::Left;
        case SDL_SCANCODE_RIGHT: return Key::Right;
        case SDL_SCANCODE_UP: return Key::Up;
        case SDL_SCANCODE_DOWN: return Key::Down;
        case SDL_SCANCODE_SPACE: return Key::Space;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::Enter;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::Escape;
        case SDL_SCANCODE_TAB: return Key::Tab;
        case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
        case SDL_SCANCODE_DELETE: return Key::Delete;
        case SDL_SCANCODE_HOME: return Key::Home;
        case SDL_SCANCODE_END: return Key::End;
        case SDL_SCANCODE_LSHIFT:
        case SDL_SCANCODE_RSHIFT: return Key::Shift;
        case SDL_SCANCODE_LCTRL:
        case SDL_SCANCODE_RCTRL: return Key::Control;
        default: return std::nullopt;
    }
}

}  // namespace

struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    SDL_Sensor* accelerometer = nullptr;
    std::vector<std::optional<SDL_FingerID>> fingers;  ///< By pointer number; empty where that one is lifted.
    Vec2 mouse;

    Native() = default;
    Native(const Native&) = delete;
    Native& operator=(const Native&) = delete;
    ~Native() {
        if (accelerometer) SDL_SensorClose(accelerometer);
        // What is left of a destroyed window goes with the connection to the server, as the process ends.
        if (windowDestroyed) return;
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }

    void OpenAccelerometer() {
        if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return;
        for (int i = 0; i < SDL_NumSensors() && !accelerometer; ++i) {
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) accelerometer = SDL_SensorOpen(i);
        }
    }

    /// From fractions of the window, counted from its top left corner.
    static Vec2 ToScreen(Vec2 fraction) { return Vec2{fraction.x, 1 - fraction.y} * Vec2(Screen::Size()); }

    void FeedMouse(PointerInput::Kind kind, int x, int y) {
        glm::ivec2 size;
        SDL_GetWindowSize(window, &size.x, &size.y);
        mouse = ToScreen((Vec2(x, y) + 0.5f) / Vec2(size));
        Input::FeedPointer({.kind = kind, .position = mouse});
    }

    void FeedFinger(PointerInput::Kind kind, const SDL_TouchFingerEvent& touch) {
        auto finger = std::ranges::find(fingers, std::optional(touch.fingerId));
        if (finger == fingers.end()) {
            if (kind != PointerInput::Kind::Press) return;
            finger = std::ranges::find(fingers, std::optional<SDL_FingerID>{});
            if (finger == fingers.end()) finger = fingers.emplace(finger);
        }
        *finger = kind == PointerInput::Kind::Release ? std::nullopt : std::optional(touch.fingerId);
        Input::FeedPointer({kind, static_cast<int>(finger - fingers.begin()), ToScreen({touch.x, touch.y})});
    }

    void Feed(const SDL_Event& event) {
        using enum PointerInput::Kind;
        switch (event.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (const auto key = ToKey(event.key.keysym.scancode)) Input::FeedKey(*key, event.type == SDL_KEYDOWN);
                break;
            case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
            case SDL_MOUSEMOTION: FeedMouse(Move, event.motion.x, event.motion.y); break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                FeedMouse(event.type == SDL_MOUSEBUTTONDOWN ? Press : Release, event.button.x, event.button.y);
                break;
            case SDL_MOUSEWHEEL:
                Input::FeedPointer({.kind = Wheel, .position = mouse, .wheel = event.wheel.preciseY});
                break;
            case SDL_FINGERDOWN: FeedFinger(Press, event.tfinger); break;
            case SDL_FINGERMOTION: FeedFinger(Move, event.tfinger); break;
            case SDL_FINGERUP: FeedFinger(Release, event.tfinger); break;
            // The sensor's axes are those of a device held upright, and the game is played with it on its side.
            case SDL_SENSORUPDATE: Input::FeedTilt(event.sensor.data[1] / SDL_STANDARD_GRAVITY); break;
            default: break;
        }
    }
};

Window::Window(const Options& options) : native(std::make_unique<Native>()) {
    KeepFreedMemory();
    const bool offscreen = options.mode == Mode::Offscreen;
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Left to itself, SDL settles for its offscreen driver when there is no display, and the game would run unseen.
    const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("SDL_VIDEODRIVER");
    if (!offscreen && !hasDisplay) throw DisplayError("no usable display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (!offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("no usable display");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.mode == Mode::Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    native->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      options.size.x, options.size.y, flags);
    if (!native->window) Fail("cannot open a window");
    native->context = SDL_GL_CreateContext(native->window);
    if (!native->context) Fail("the display does not offer OpenGL ES 3.0");
    if (offscreen) return;

    const glm::ivec2 smallest = glm::min(kSmallestSize, options.size);
    SDL_SetWindowMinimumSize(native->window, smallest.x, smallest.y);
    SDL_GL_SetSwapInterval(1);
    native->OpenAccelerometer();
    WatchForDestruction(native->window);
}

Window::~Window() = default;

void Window::PumpEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) closeRequested = true;
        native->Feed(event);
    }
    if (windowDestroyed) closeRequested = true;
    minimised = (SDL_GetWindowFlags(native->window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(native->window, &size.x, &size.y);
    Screen::SetSize(size);
}

void Window::Present() {
    SDL_GL_SwapWindow(native->window);
}

}  // namespace Engine
