#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/core/Color.h"
#include "engine/core/Maths.h"
#include "engine/core/Ref.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Routine.h"

namespace Engine {

class Transform;
class TweenState;

enum class Loop { Restart, Yoyo };

/// Jitter around the value that something has when the shake begins. It ends on that value.
struct Shake {
    Vec3 strength{1};       ///< The farthest offset on each axis.
    int vibrato = 10;       ///< Swings a second.
    float randomness = 90;  ///< Degrees by which a swing may stray from straight back.
    bool fadeOut = true;
};

/// What a tween writes to.
class TweenTrack {
public:
    virtual ~TweenTrack() = default;
    /// Once, when the tween's delay is over or its turn in a sequence has come.
    virtual void Begin() {}
    /// `progress` is eased, and so may leave 0..1.
    virtual void Apply(float progress) = 0;
};

/// A handle to a change that runs by itself from the moment it is made, in game time and with a quadratic ease-out
/// unless it is told otherwise. The tween ends when it completes, is killed or loses its target, so its callbacks may
/// capture the target. After that, as for a default-made handle, every call does nothing.
///
///     Tween::Field(group, group.alpha, 1, 0.3f).SetEase(Ease::OutCubic).Unscaled().OnComplete([this] { ... });
///     Tween::Sequence(*this).Append(Tween::Move(hand, goal, 1)).Join(Tween::Scale(hand, Vec3(2), 1)).SetLoops(-1);
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;

    /// Takes a float, `Vec2`, `Vec3`, `Color` or `Quat` from what `get` returns when the tween begins to `end`.
    template <class Get, class Set, class T = std::remove_cvref_t<std::invoke_result_t<Get>>>
    static Tween To(const Object& target, Get get, Set set, std::type_identity_t<T> end, float seconds);
    /// The same for a data member of the target.
    template <class T>
    static Tween Field(const Object& target, T& field, std::type_identity_t<T> end, float seconds) {
        const auto set = [&field](const T& value) { field = value; };
        return To(
            target, [&field] { return field; }, set, end, seconds);
    }
    /// Hands `set` the values between two that are known.
    template <class T, class Set>
    static Tween Between(const Object& target, T start, std::type_identity_t<T> end, float seconds, Set set) {
        return To(
            target, [start] { return start; }, std::move(set), end, seconds);
    }
    /// Shakes a `Vec2` or a `Vec3`.
    template <class Get, class Set>
    static Tween ShakeValue(const Object& target, Get get, Set set, float seconds, const Shake& shake);

    static Tween Move(Transform& transform, const Vec3& position, float seconds);
    static Tween MoveLocal(Transform& transform, const Vec3& position, float seconds);
    /// Turns the shortest way.
    static Tween Rotate(Transform& transform, const Quat& rotation, float seconds);
    static Tween RotateLocal(Transform& transform, const Quat& rotation, float seconds);
    static Tween Scale(Transform& transform, const Vec3& scale, float seconds);
    static Tween ShakeScale(Transform& transform, float seconds, const Shake& shake);

    /// An empty timeline for other tweens, with a linear ease. A tween that is put into it runs on its clock, and its
    /// handle can no longer steer it: give it its settings first.
    static Tween Sequence(const Object& target);
    Tween Append(Tween part) const;
    /// Starts together with the part that was appended last.
    Tween Join(Tween part) const;
    Tween Insert(float atSeconds, Tween part) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;
    Tween InsertCallback(float atSeconds, std::function<void()> callback) const;

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// Runs `count` times in all, or `kForever`; with `Yoyo` every second run goes back.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// Runs in real time, and so while the game is paused.
    Tween Unscaled(bool unscaled = true) const;
    /// A second target: the tween ends with it too, and `KillAll` finds it by either.
    Tween SetTarget(const Object& tag) const;
    /// Stays after completing, to be restarted, rewound or played backwards.
    Tween Keep() const;
    /// Starts from this value, which is written at once. Throws unless it has the type of the tweened one.
    template <class T>
    Tween From(const T& start) const;
    Tween OnComplete(std::function<void()> callback) const;

    /// Goes on in the direction that it had.
    Tween Play() const;
    Tween PlayBackwards() const;
    Tween Pause() const;
    /// Goes to the beginning, before the delay, and plays forwards.
    void Restart() const;
    /// Goes to the beginning and pauses.
    void Rewind() const;
    /// Jumps to the end and runs the completion callback. An endless tween has no end to jump to.
    void Complete() const;
    /// Ends it where it is, without the completion callback.
    void Kill() const;
    /// Kills the tweens and sequences of this target, but not parts of a sequence.
    static void KillAll(const Object& target);

    /// Whether it has not ended.
    bool IsActive() const;
    bool IsPlaying() const;
    /// Seconds with all loops and without the delay.
    float Duration() const;
    /// Over once the tween has completed or ended: `co_await tween.WaitForCompletion();`.
    Wait WaitForCompletion() const;

private:
    template <class T>
    class ValueTrack;
    template <class T, class Get, class Set>
    class AccessorTrack;

    explicit Tween(TweenState& running);
    static Tween Start(const Object& target, std::unique_ptr<TweenTrack> track, float seconds);
    static Tween StartShake(const Object& target, std::function<Vec3()> get, std::function<void(const Vec3&)> set,
                            float seconds, const Shake& shake);
    TweenState* Live() const;
    TweenTrack* Track() const;
    template <class Change>
    Tween With(Change change) const;

    Ref<TweenState> state;
};

template <class T>
class Tween::ValueTrack : public TweenTrack {
public:
    std::optional<T> start;
};

template <class T, class Get, class Set>
class Tween::AccessorTrack final : public ValueTrack<T> {
public:
    AccessorTrack(Get getter, Set setter, const T& last) : get(std::move(getter)), set(std::move(setter)), end(last) {}

    void Begin() override {
        if (!this->start) this->start = get();
    }
    void Apply(float progress) override {
        const T& first = *this->start;
        if (progress == 1) {
            set(end);
        } else if constexpr (std::is_same_v<T, Quat>) {
            set(glm::normalize(glm::slerp(first, end, progress)));
        } else {
            set(first + (end - first) * progress);
        }
    }

private:
    Get get;
    Set set;
    T end;
};

template <class Get, class Set, class T>
Tween Tween::To(const Object& target, Get get, Set set, std::type_identity_t<T> end, float seconds) {
    static_assert(!std::is_integral_v<T>, "Tween a float, and round it in the setter");
    return Start(target, std::make_unique<AccessorTrack<T, Get, Set>>(std::move(get), std::move(set), end), seconds);
}

template <class Get, class Set>
Tween Tween::ShakeValue(const Object& target, Get get, Set set, float seconds, const Shake& shake) {
    if constexpr (std::is_same_v<std::remove_cvref_t<std::invoke_result_t<Get>>, Vec2>) {
        const auto setFlat = [set](const Vec3& value) { set(Vec2(value)); };
        return StartShake(
            target, [get] { return Vec3(get(), 0); }, setFlat, seconds, shake);
    } else {
        return StartShake(target, std::move(get), std::move(set), seconds, shake);
    }
}

template <class T>
Tween Tween::From(const T& start) const {
    using Value = std::conditional_t<std::is_arithmetic_v<T>, float, T>;
    if (TweenTrack* track = Track()) {
        dynamic_cast<ValueTrack<Value>&>(*track).start = static_cast<Value>(start);
        track->Apply(0);
    }
    return *this;
}

}  // namespace Engine
