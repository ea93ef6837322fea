#include "tools/playtest/driver/Player.h"

#include <cmath>

#include <fmt/format.h>

using namespace Engine;

namespace Playtest {

void Player::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) runtime.Step(kFrameSeconds);
}

void Player::Wait(float seconds) {
    Frames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

void Player::WaitUntil(std::string_view what, const std::function<bool()>& condition, float limitSeconds) {
    for (long left = std::lround(limitSeconds / kFrameSeconds); !condition(); --left) {
        if (left <= 0) throw Blocked(fmt::format("waited {} s in vain for {}", limitSeconds, what));
        Frames();
    }
}

void Player::Press(Key key) {
    HoldKey(key, kFrameSeconds);
}

void Player::HoldKey(Key key, float seconds) {
    Input::FeedKey(key, true);
    Wait(seconds);
    Input::FeedKey(key, false);
    Frames();
}

}  // namespace Playtest
