/*
 * Creates tweens and steers them through light handles. The `TweenRunner` service holds the
 * running `TweenState` objects, and a handle only refers to one. Nearly every change goes through
 * `With`, which does nothing once the tween has ended, so a stale handle can still be chained. A
 * sequence is a state without a track; inserting a part moves that part's state from the runner
 * into the sequence.
 */
#include "engine/motion/Tween.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/motion/TweenState.h"
#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// A stream of its own, so that a shake never changes how a game goes.
struct ShakeRandom : Random {};

// Swings a value around its rest along offsets that are all drawn in the constructor. The first
// and last offsets stay zero, so the shake starts and ends at rest.
class ShakeTrack final : public TweenTrack {
public:
    ShakeTrack(std::function<Vec3()> getter, std::function<void(const Vec3&)> setter, float seconds, const Shake& shake)
        : get(std::move(getter)), set(std::move(setter)) {
        Random& random = Service<ShakeRandom>();
        // A vibrato of 10 over 0.5 seconds gives 5 swings. At least 2 are needed for one offset
        // between the two zeros.
        const int swings = std::max(2, static_cast<int>(static_cast<float>(shake.vibrato) * seconds));
        offsets.resize(swings + 1);
        Vec3 direction = glm::normalize(Vec3(1));
        for (int i = 1; i < swings; ++i) {
            // With 5 swings the four offsets fade by 1, 0.8, 0.6 and 0.4.
            const float fade = shake.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(swings) : 1;
            const Vec3 axis{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), 1};
            // Turns the swing by up to half of `randomness` either way.
            const Vec3 swing = AngleAxis(random.Range(-0.5f, 0.5f) * shake.randomness, Normalized(axis)) * direction;
            // The unit diagonal has 1 / sqrt(3) on each axis, so the factor brings an unturned
            // swing to full strength. The clamp keeps a turned one from going beyond it.
            offsets[i] = glm::clamp(swing * std::numbers::sqrt3_v<float>, -1.0f, 1.0f) * shake.strength * fade;
            // The next swing goes to the opposite side.
            direction = -direction;
        }
    }

    // Read when the shake begins, not when it is made, so it centres on the value of that moment.
    void Begin() override { rest = get(); }
    void Apply(float progress) override {
        const float place = Clamp01(progress) * static_cast<float>(offsets.size() - 1);
        // At progress 1 the index stays one below the last, so the pair exists and the blend ends
        // on the final zero.
        const auto index = std::min(static_cast<std::size_t>(place), offsets.size() - 2);
        set(rest + Lerp(offsets[index], offsets[index + 1], Eased(Ease::InOutSine, place - static_cast<float>(index))));
    }

private:
    std::function<Vec3()> get;
    std::function<void(const Vec3&)> set;
    std::vector<Vec3> offsets;
    Vec3 rest;
};

// The getter and setter hold the transform's address, so they may only be called while it lives.
// It is also the target of the tween.
template <class Get, class T>
Tween Drive(Transform& transform, Get get, void (Transform::*set)(const T&), const T& end, float seconds) {
    return Tween::To(transform, std::bind_front(get, &transform), std::bind_front(set, &transform), end, seconds);
}

}  // namespace

Tween::Tween(TweenState& running) : state(running) {}

TweenState* Tween::Live() const {
    // The state can be gone, or still exist but have ended; both count as not live.
    return state && !state->HasEnded() ? state.Get() : nullptr;
}

TweenTrack* Tween::Track() const {
    return Live() ? state->track.get() : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
    const Tween self = *this;  // A callback may overwrite the handle that this was called on.
    if (TweenState* tween = Live()) change(*tween);
    return self;
}

Tween Tween::Start(const Object& target, std::unique_ptr<TweenTrack> track, float seconds) {
    TweenState& tween = Service<TweenRunner>().Add(target);
    tween.track = std::move(track);
    tween.duration = std::max(0.0f, seconds);
    return Tween(tween);
}

Tween Tween::StartShake(const Object& target, std::function<Vec3()> get, std::function<void(const Vec3&)> set,
                        float seconds, const Shake& shake) {
    auto track = std::make_unique<ShakeTrack>(std::move(get), std::move(set), seconds, shake);
    // `ShakeTrack` eases each swing itself, so the progress across the swings stays even.
    return Start(target, std::move(track), seconds).SetEase(Ease::Linear);
}

Tween Tween::Move(Transform& transform, const Vec3& position, float seconds) {
    return Drive(transform, &Transform::Position, &Transform::SetPosition, position, seconds);
}

Tween Tween::MoveLocal(Transform& transform, const Vec3& position, float seconds) {
    return Drive(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, position, seconds);
}

Tween Tween::Rotate(Transform& transform, const Quat& rotation, float seconds) {
    return Drive(transform, &Transform::Rotation, &Transform::SetRotation, rotation, seconds);
}

Tween Tween::RotateLocal(Transform& transform, const Quat& rotation, float seconds) {
    return Drive(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, rotation, seconds);
}

Tween Tween::Scale(Transform& transform, const Vec3& scale, float seconds) {
    return Drive(transform, &Transform::LocalScale, &Transform::SetLocalScale, scale, seconds);
}

Tween Tween::ShakeScale(Transform& transform, float seconds, const Shake& shake) {
    return StartShake(transform, std::bind_front(&Transform::LocalScale, &transform),
                      std::bind_front(&Transform::SetLocalScale, &transform), seconds, shake);
}

// The missing track is what `Insert` recognises a sequence by. The length starts at 0.
Tween Tween::Sequence(const Object& target) {
    return Start(target, nullptr, 0).SetEase(Ease::Linear);
}

Tween Tween::Append(Tween part) const {
    // Marks the present end as the start of the new part. On a sequence of 3 seconds the part
    // starts at 3, and so does whatever is joined next.
    return With([](TweenState& sequence) { sequence.lastAppendedAt = sequence.duration; }).Join(part);
}

Tween Tween::Join(Tween part) const {
    return Insert(Live() ? state->lastAppendedAt : 0, part);
}

Tween Tween::Insert(float atSeconds, Tween part) const {
    return With([&](TweenState& sequence) {
        // A tween with a track drives a value of its own and cannot hold parts.
        if (sequence.track) throw std::logic_error("Only a sequence takes other tweens");
        if (!part.Live()) return;
        // Ownership passes from the runner to the sequence. A part that the runner does not hand
        // over is left out.
        if (auto owned = Service<TweenRunner>().Release(*part.state)) sequence.AddPart(atSeconds, std::move(owned));
    });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([=](TweenState& sequence) {
        // The pause counts as an appended part: after 2 seconds on a sequence of 3, `Join` starts
        // at 3 and `Append` at 5.
        sequence.lastAppendedAt = sequence.duration;
        sequence.duration += std::max(0.0f, seconds);
    });
}

Tween Tween::AppendCallback(std::function<void()> callback) const {
    // Unlike `Append`, this does not set a new mark for `Join`.
    return InsertCallback(Live() ? state->duration : 0, std::move(callback));
}

Tween Tween::InsertCallback(float atSeconds, std::function<void()> callback) const {
    // The callback is the completion of an empty sequence. The check comes first because
    // `Sequence(*state)` is evaluated before `Insert` could notice a dead handle.
    return Live() ? Insert(atSeconds, Sequence(*state).OnComplete(std::move(callback))) : *this;
}

Tween Tween::SetEase(Ease ease) const {
    return With([=](TweenState& tween) { tween.ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([=](TweenState& tween) { tween.delay = std::max(0.0f, seconds); });
}

Tween Tween::SetLoops(int count, Loop loop) const {
    return With([=](TweenState& tween) {
        // 0 counts as a single run. A negative count is kept, and `Complete` passes over such a
        // tween.
        tween.loops = count == 0 ? 1 : count;
        tween.loop = loop;
    });
}

Tween Tween::Unscaled(bool unscaled) const {
    return With([=](TweenState& tween) { tween.unscaled = unscaled; });
}

Tween Tween::SetTarget(const Object& tag) const {
    return With([&](TweenState& tween) { tween.tag = tag.Life(); });
}

Tween Tween::Keep() const {
    return With([](TweenState& tween) { tween.keep = true; });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    return With([&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

Tween Tween::Play() const {
    // A complete tween has nothing left to play forwards, so it stays paused unless it runs
    // backwards.
    return With([](TweenState& tween) { tween.playing = tween.backwards || !tween.complete; });
}

Tween Tween::PlayBackwards() const {
    return With([](TweenState& tween) { tween.playing = tween.backwards = true; });
}

Tween Tween::Pause() const {
    return With([](TweenState& tween) { tween.playing = false; });
}

void Tween::Restart() const {
    // Rewinding comes first, since `Play` would leave a tween paused that is still complete.
    Rewind();
    Play();
}

void Tween::Rewind() const {
    With([](TweenState& tween) {
        // Otherwise a tween last played backwards would go on in that direction at the next
        // `Play`.
        tween.backwards = false;
        tween.Rewind();
    });
}

void Tween::Complete() const {
    With([](TweenState& tween) {
        // Needs a positive loop count, for the jump goes to the end of the whole span.
        if (tween.loops > 0) tween.Seek(tween.Span());
    });
}

void Tween::Kill() const {
    // Only marks the state and does not destroy it, so a callback may kill the tween that is
    // calling it.
    With([](TweenState& tween) { tween.killed = true; });
}

void Tween::KillAll(const Object& target) {
    Service<TweenRunner>().KillAll(target);
}

bool Tween::IsActive() const {
    return Live() != nullptr;
}

bool Tween::IsPlaying() const {
    return Live() && state->playing;
}

float Tween::Duration() const {
    // The span includes the delay, which is taken off here.
    return Live() ? state->Span() - state->delay : 0;
}

Wait Tween::WaitForCompletion() const {
    // Waits on a copy of the handle, so the original may be reassigned. A tween that is killed
    // ends the wait too, and one that is complete but still live needs the second test.
    return Until([tween = *this] { return !tween.Live() || tween.state->complete; });
}

}  // namespace Engine
