#pragma once

#include <functional>
#include <string_view>

#include "engine/platform/Input.h"
#include "engine/scene/Runtime.h"
#include "tools/playtest/driver/Hands.h"

namespace Playtest {

/// Acts on a running game only as a person can, through its input devices, and lets its time pass.
class Player : public Hands {
public:
    static constexpr float kFrameSeconds = 0.02f;

    explicit Player(Engine::Runtime& game) : Hands([&game] { game.Step(kFrameSeconds); }), runtime(game) {}

    void Frames(int count = 1);
    /// Seconds of real time, as the game sees it.
    void Wait(float seconds);
    /// Throws `Blocked`, naming `what`, when the condition still fails after `limitSeconds`.
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, float limitSeconds = 30);

    /// The frontmost control of that name which a pointer can reach now, if any.
    static Engine::Selectable* Reachable(std::string_view name);
    /// Waits for such a control to be there and to stand still.
    Engine::Selectable& WaitFor(std::string_view name, float limitSeconds = 30);

    using Hands::Click;
    using Hands::Hold;
    void Click(std::string_view name);
    void Hold(std::string_view name, float seconds);
    void HoldKey(Engine::Key key, float seconds);

private:
    Engine::Runtime& runtime;
};

}  // namespace Playtest
