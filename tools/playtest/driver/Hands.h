#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Pointers.h"

namespace Playtest {

/// Thrown when the game does not let the player do what a script expects.
class Blocked : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Works the mouse, the touch screen and the keyboard as a player does: through `Input`, with frames passing. Points
/// are screen pixels. Whatever aims at a component throws `Blocked` when a player could not reach it.
class Hands {
public:
    static constexpr int kMouse = Engine::PointerInput::kMouse;

    explicit Hands(std::function<void()> runOneFrame) : step(std::move(runOneFrame)) {}

    static Engine::Vec2 PointOn(const Engine::Component& target) {
        const auto point = Engine::Pointers::ReachablePoint(target.Owner());
        if (!point) throw Blocked("no pointer can reach '" + target.Name() + "'");
        return *point;
    }

    // Each of these takes one frame. Fingers count from 0.
    void Press(const Engine::Vec2& point, int pointer = kMouse) { Feed({Kind::Press, pointer, point}); }
    void Move(const Engine::Vec2& point, int pointer = kMouse) { Feed({Kind::Move, pointer, point}); }
    void Release(int pointer = kMouse) { Feed({Kind::Release, pointer, positions[pointer]}); }
    void Wheel(const Engine::Vec2& point, float notches) { Feed({Kind::Wheel, kMouse, point, notches}); }
    void Type(std::string text) {
        Engine::Input::FeedText(std::move(text));
        step();
    }

    void Click(const Engine::Vec2& point, int pointer = kMouse) {
        Press(point, pointer);
        Release(pointer);
    }
    void Click(const Engine::Component& target, int pointer = kMouse) { Click(PointOn(target), pointer); }

    /// For that much real time.
    void Hold(const Engine::Component& target, float seconds, int pointer = kMouse) {
        const float end = Engine::Time::RealNow() + seconds;
        Press(PointOn(target), pointer);
        while (Engine::Time::RealNow() < end) step();
        Release(pointer);
    }

    /// In a straight line over ten frames.
    void Drag(const Engine::Vec2& from, const Engine::Vec2& to, int pointer = kMouse) {
        constexpr int kFrames = 10;
        Press(from, pointer);
        for (int frame = 1; frame <= kFrames; ++frame)
            Move(Engine::Lerp(from, to, static_cast<float>(frame) / kFrames), pointer);
        Release(pointer);
    }

    /// Down in one frame and up in the next.
    void Press(Engine::Key key) {
        for (const bool down : {true, false}) {
            Engine::Input::FeedKey(key, down);
            step();
        }
    }

private:
    using Kind = Engine::PointerInput::Kind;

    void Feed(const Engine::PointerInput& input) {
        positions[input.pointer] = input.position;
        Engine::Input::FeedPointer(input);
        step();
    }

    std::function<void()> step;
    std::map<int, Engine::Vec2> positions;
};

}  // namespace Playtest
