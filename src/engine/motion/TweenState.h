#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/motion/Tween.h"

namespace Engine {

/// What a `Tween` handle names: a track, or a sequence of parts, and its place in time. Internal to `motion`.
class TweenState final : public Object {
public:
    bool HasEnded() const { return killed || !target.IsAlive() || !tag.IsAlive(); }
    /// Seconds from its start to its end, with the delay and all loops.
    float Span() const;

    /// Adds a part that its own delay sets off from `atSeconds`.
    void AddPart(float atSeconds, std::unique_ptr<TweenState> part);

    /// Moves a playing tween on, in its direction.
    void Advance(float seconds);
    /// Writes the values of the moment `time` seconds after its start, and completes when that is its end.
    void Seek(float time);
    void Rewind();

    std::unique_ptr<TweenTrack> track;  ///< None for a sequence or a callback.
    Lifetime target;
    Lifetime tag;
    float duration = 0;  ///< Of one loop.
    float delay = 0;
    float lastAppendedAt = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool keep = false;
    bool playing = true;
    bool backwards = false;
    bool complete = false;
    bool killed = false;
    std::function<void()> onComplete;

private:
    bool IsOnItsWayBack(int run) const { return loop == Loop::Yoyo && run % 2 == 1; }
    void Show(float progress);
    void ShowParts(float time);
    /// Goes back to before the start, writing the first values again.
    void Undo();

    std::vector<std::unique_ptr<TweenState>> parts;  ///< In the order of their delays.
    float position = 0;
    float partsPosition = 0;
    int cycle = 0;
    bool hasStartValues = false;
    bool underWay = false;
};

/// Owns and steps every tween that is not part of a sequence.
class TweenRunner {
public:
    TweenRunner();

    TweenState& Add(const Object& target);
    /// Hands over a tween, to become part of a sequence; nothing when it already is.
    std::unique_ptr<TweenState> Release(const TweenState& tween);
    void KillAll(const Object& target);

private:
    void Step();

    std::vector<std::unique_ptr<TweenState>> tweens;  ///< A released one leaves a gap until the end of the next step.
};

}  // namespace Engine
