/*
 * Turns frame time into tweened values. Once a frame the runner hands the playing tweens their
 * game or real seconds; `Advance` makes these a position, `Seek` splits that into a run and a
 * progress, and `Show` eases the progress and gives it to the track or, for a sequence, seeks the
 * parts in the same way. Ended tweens are only marked, and leave the list when a step is over.
 */
#include "engine/motion/TweenState.h"

#include "engine/core/Log.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

/// Sums of frame times fall a hair short of round numbers, which must not cost a frame.
constexpr float kTimeSlack = 1e-5f;

}  // namespace

float TweenState::Span() const {
    return loops < 0 ? std::numeric_limits<float>::infinity() : delay + duration * static_cast<float>(loops);
}

// The part's delay becomes its place on the timeline: a delay of 0.5 and a duration of 1, added at
// 2, end at 3.5. An endless part would give the sequence an infinite duration, so it runs once.
// `keep` stops a completed part from being killed, so that later loops can play it again.
void TweenState::AddPart(float atSeconds, std::unique_ptr<TweenState> part) {
    part->delay += atSeconds;
    part->loops = std::max(part->loops, 1);
    part->keep = true;
    duration = std::max(duration, part->Span());
    const auto next = std::find_if(parts.begin(), parts.end(), [&](auto& other) { return other->delay > part->delay; });
    parts.insert(next, std::move(part));
}

void TweenState::Advance(float seconds) {
    if (backwards && position <= seconds) {
        Rewind();
        return;
    }
    Seek(position + (backwards ? -seconds : seconds));

    // An endless tween's clock is kept small, or a float would stop counting frames after some hours.
    if (loops < 0 && cycle >= 2) {
        // Two runs go at once, so that `cycle` stays even or odd and a yoyo keeps its direction.
        cycle -= 2;
        position -= 2 * duration;
    }
}

void TweenState::Seek(float time) {
    const bool atEnd = time >= Span() - kTimeSlack;
    const float reached = position = atEnd ? Span() : time;
    if (atEnd && complete) return;
    if (!atEnd && time < delay) {
        Undo();
        return;
    }
    // `Undo` leaves `hasStartValues` set, so a replay starts from the first start value and not
    // from what is there now.
    if (track && !hasStartValues) track->Begin();
    hasStartValues = underWay = true;

    const float runs = atEnd ? static_cast<float>(loops) : (time - delay) / std::max(duration, kTimeSlack);
    const int run = atEnd ? loops - 1 : static_cast<int>(runs);
    // A frame may jump over the end of a sequence's run. From 0.9 to 1.1, with a duration of 1,
    // the parts are first taken to 1 so that late ones still finish, then undone for a restart,
    // and then shown at 0.1.
    if (run > cycle && !parts.empty() && !IsOnItsWayBack(cycle)) {
        Show(1);
        if (loop == Loop::Restart) ShowParts(-1);
    }
    cycle = run;
    const float progress = runs - static_cast<float>(run);
    Show(IsOnItsWayBack(run) ? 1 - progress : progress);
    if (position != reached) return;  // A callback has rewound it.

    complete = atEnd;
    if (!complete || HasEnded()) return;
    playing = false;
    if (const auto callback = onComplete) callback();
    // The callback may have restarted it.
    if (complete && !keep) killed = true;
}

void TweenState::Rewind() {
    playing = false;
    position = 0;
    Undo();
}

void TweenState::Show(float progress) {
    if (track) {
        track->Apply(Eased(ease, progress));
    } else {
        ShowParts(Eased(ease, progress) * duration);
    }
}

void TweenState::ShowParts(float time) {
    // Where two parts drive one value, the one that the playhead passes last must write last.
    const bool forwards = time >= partsPosition;
    partsPosition = time;
    for (std::size_t i = 0; i < parts.size() && !HasEnded() && partsPosition == time; ++i) {
        TweenState& part = *parts[forwards ? i : parts.size() - 1 - i];
        if (!part.HasEnded()) part.Seek(time);
    }
}

void TweenState::Undo() {
    complete = false;
    cycle = 0;
    // Only a tween that is under way has start values to write, and a second undo writes nothing.
    if (!std::exchange(underWay, false)) return;
    if (track) {
        track->Apply(0);
    } else {
        ShowParts(-1);
    }
}

TweenRunner::TweenRunner() {
    Runtime::AddToFrame(Stage::Animation, [this] { Step(); });
}

TweenState& TweenRunner::Add(const Object& target) {
    TweenState& tween = *tweens.emplace_back(std::make_unique<TweenState>());
    tween.target = tween.tag = target.Life();
    return tween;
}

std::unique_ptr<TweenState> TweenRunner::Release(const TweenState& tween) {
    const auto found = std::find_if(tweens.rbegin(), tweens.rend(), [&](auto& other) { return other.get() == &tween; });
    return found == tweens.rend() ? nullptr : std::move(*found);
}

void TweenRunner::KillAll(const Object& target) {
    for (const auto& tween : tweens) {
        if (tween && (tween->target == target.Life() || tween->tag == target.Life())) tween->killed = true;
    }
}

// Goes by index, since a callback may add tweens and so move the vector's storage. A tween that
// throws is killed, and the others go on.
void TweenRunner::Step() {
    const float gameSeconds = Time::Delta();
    const float realSeconds = Time::UnscaledDelta();
    // Tweens that callbacks make start in the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        TweenState* tween = tweens[i].get();
        if (!tween || !tween->playing || tween->HasEnded()) continue;
        try {
            tween->Advance(tween->unscaled ? realSeconds : gameSeconds);
        } catch (...) {
            Log::CaughtException("a tween");
            tween->killed = true;
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween || tween->HasEnded(); });
}

}  // namespace Engine
