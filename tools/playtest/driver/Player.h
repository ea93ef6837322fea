#pragma once

#include <functional>
#include <stdexcept>
#include <string_view>

#include "engine/platform/Input.h"
#include "engine/scene/Runtime.h"

namespace Playtest {

/// Thrown when the game does not let the player do what a script expects.
class Blocked : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Acts on a running game only as a person can, through its input devices, and lets its time pass.
class Player {
public:
    static constexpr float kFrameSeconds = 0.02f;

    explicit Player(Engine::Runtime& game) : runtime(game) {}

    void Frames(int count = 1);
    /// Seconds of real time, as the game sees it.
    void Wait(float seconds);
    /// Throws `Blocked`, naming `what`, when the condition still fails after `limitSeconds`.
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, float limitSeconds = 30);

    void Press(Engine::Key key);
    void HoldKey(Engine::Key key, float seconds);

private:
    Engine::Runtime& runtime;
};

}  // namespace Playtest
