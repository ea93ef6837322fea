/*
 * Turns waits and named controls into fixed frames of 0.02 s and pointer input. Clicking or
 * holding by name goes through WaitFor, which polls once a frame until the control can be reached
 * and rests.
 */
#include "tools/playtest/driver/Player.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/ui/widgets/Selectable.h"

using namespace Engine;

namespace Playtest {

void Player::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) runtime.Step(kFrameSeconds);
}

void Player::Wait(float seconds) {
    // Rounds to whole frames: 0.5 s is 25 of them, and less than half a frame is none.
    Frames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

void Player::WaitUntil(std::string_view what, const std::function<bool()>& condition, float limitSeconds) {
    // Checks before the first frame, so a condition that already holds costs no time. The default
    // 30 s allow 1500 frames, with a last check after them.
    for (long left = std::lround(limitSeconds / kFrameSeconds); !condition(); --left) {
        if (left <= 0) throw Blocked(fmt::format("waited {} s in vain for {}", limitSeconds, what));
        Frames();
    }
}

Selectable* Player::Reachable(std::string_view name) {
    const auto controls = Pointers::ReachableControls();
    const auto found = std::ranges::find(controls.rbegin(), controls.rend(), name, &Selectable::Name);
    return found == controls.rend() ? nullptr : *found;
}

Selectable& Player::WaitFor(std::string_view name, float limitSeconds) {
    constexpr float kStillPixels = 2;  // In one frame; a pulsing button counts as still.
    Selectable* control = nullptr;
    std::optional<Vec2> point;
    const auto standsStill = [&] {
        control = Reachable(name);
        // Keeps the previous frame's point for comparison. A control that vanishes clears it, so
        // two frames in a row are needed again.
        const auto before = std::exchange(point, control ? std::optional(PointOn(*control)) : std::nullopt);
        return before && point && glm::distance(*before, *point) < kStillPixels;
    };
    WaitUntil(fmt::format("the control '{}'", name), standsStill, limitSeconds);
    return *control;
}

void Player::Click(std::string_view name) {
    Click(WaitFor(name));
}

void Player::Hold(std::string_view name, float seconds) {
    Hold(WaitFor(name), seconds);
}

void Player::HoldKey(Key key, float seconds) {
    Input::FeedKey(key, true);
    Wait(seconds);
    Input::FeedKey(key, false);
    // Lets the game see the key come up before the caller goes on.
    Frames();
}

}  // namespace Playtest
