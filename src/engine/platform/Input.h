#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Maths.h"

namespace Engine {

// clang-format off
/// Keys by their place on the keyboard.
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Left, Right, Up, Down, Space, Enter, Escape, Tab, Backspace, Delete, Home, End, Shift, Control,
    Count
};
// clang-format on

/// Something that the mouse or one finger did.
struct PointerInput {
    enum class Kind { Move, Press, Release, Wheel };
    static constexpr int kMouse = -1;

    Kind kind = Kind::Move;
    int pointer = kMouse;  ///< Fingers count from 0. The mouse presses with its left button.
    Vec2 position;         ///< Screen pixels from the bottom left corner.
    float wheel = 0;       ///< Notches, positive away from the player.
};

/// One step of typing: UTF-8 text, or else a key that went down or repeated.
struct TypedInput {
    std::string text;
    Key key = Key::Count;
};

/// The input devices as this frame sees them. The window feeds them, and so do tests and the playtest tool; what is
/// fed shows from the start of the next frame.
namespace Input {

bool IsHeld(Key key);
/// True for one frame, however short the press was.
bool WasPressed(Key key);
bool WasReleased(Key key);

/// In the order in which they happened.
const std::vector<PointerInput>& PointerEvents();
const std::vector<TypedInput>& Typed();

/// How far the device leans to the right, in -1..1; nothing where there is no sensor.
std::optional<float> Tilt();

/// Feeding a held key again is a repeat, which only `Typed` shows.
void FeedKey(Key key, bool down);
void FeedText(std::string text);
void FeedPointer(const PointerInput& event);
void FeedTilt(float tilt);

/// The L key skips mission steps, so it reaches the game only while this is on. It still types its letter.
void SetDeveloperKeys(bool on);

/// Turns what was fed into this frame's state. The frame loop calls it.
void BeginFrame();

}  // namespace Input
}  // namespace Engine
