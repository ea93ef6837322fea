#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "engine/core/Signal.h"

namespace Engine {

/// The places in a frame where the other parts of the engine do their work, in the order in which they come.
enum class Stage {
    Input,         ///< Requested scenes have loaded; pointer events reach the interface. First-frame hooks follow.
    PhysicsStep,   ///< Once for each physics step, after the components' physics-step hooks.
    AfterPhysics,  ///< Bodies are placed between their last two steps. Per-frame hooks, routines and calls follow.
    Animation,     ///< Tweens, animators and timelines. Late hooks follow.
    Cameras,       ///< Cameras take their final poses.
    BeforeDraw,    ///< Layout, effects and sound follow the scene. Runs without a window too.
    Draw,          ///< End-of-frame waits and destruction follow.
    Count
};

/// One run of the engine: its scenes, its clock and its services. There is one at a time, and whoever owns it steps it.
class Runtime {
public:
    struct Options {
        std::filesystem::path dataFolder;  ///< The user's own when empty.
        std::uint64_t seed = 0;
    };

    explicit Runtime(const Options& options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    /// Quits: tells the components, destroys every object and then the services.
    ~Runtime();

    /// Runs one frame, `realSeconds` after the last.
    void Step(float realSeconds);

    /// Tells the components that the application went to the background or came back.
    void SetPaused(bool value);
    bool IsPaused() const { return paused; }

    /// Adds work to every frame for the rest of the run. A service does this in its constructor.
    static void AddToFrame(Stage stage, std::function<void()> work);

    /// Raised after the components have heard of a pause or of the quit: the time to write what is unsaved.
    static inline StaticSignal<> suspending;

private:
    void RunPhysicsSteps();

    bool paused = false;
};

}  // namespace Engine
