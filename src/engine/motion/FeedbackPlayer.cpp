/*
 * Runs a list of effects, at once or after a delay. `PlayFeedbacks` initializes what is new and
 * then starts each active feedback, where a delay becomes a tween sequence that has the feedback
 * as its target. `StopFeedbacks` relies on that target to cancel the waiting ones. The `started`
 * flag links the two: it ends a start loop under way and makes a second stop do nothing.
 */
#include "engine/motion/FeedbackPlayer.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

// Never sets `playing`, so it counts as playing only while its delay runs.
class ActionFeedback final : public Feedback {
public:
    std::function<void()> play;
    std::function<void()> stop;

protected:
    void OnPlay() override {
        if (play) play();
    }
    void OnStop() override {
        if (stop) stop();
    }
};

}  // namespace

Feedback& FeedbackPlayer::AddAction(std::function<void()> play, std::function<void()> stop) {
    auto& action = Add<ActionFeedback>();
    action.play = std::move(play);
    action.stop = std::move(stop);
    return action;
}

void FeedbackPlayer::PlayFeedbacks() {
    if (!IsLive()) return;
    Initialize();
    ++playCount;
    started = true;
    // A feedback may stop the player from its `OnPlay`, and then the rest must not start.
    for (std::size_t i = 0; i < feedbacks.size() && started; ++i) {
        Feedback& feedback = *feedbacks[backwards ? feedbacks.size() - 1 - i : i];
        if (feedback.active) Start(feedback);
    }
}

void FeedbackPlayer::StopFeedbacks() {
    // Cleared before the loop, so an `OnStop` that stops the player again returns here.
    if (!std::exchange(started, false)) return;
    for (const auto& feedback : feedbacks) {
        Tween::KillAll(*feedback);
        Guarded(Name(), [&] { feedback->OnStop(); });
        feedback->playing = false;
    }
}

bool FeedbackPlayer::IsPlaying() const {
    return std::any_of(feedbacks.begin(), feedbacks.end(),
                       [](const auto& feedback) { return feedback->playing || feedback->wait.IsActive(); });
}

float FeedbackPlayer::FrameSeconds() const {
    return unscaledTime ? Time::UnscaledDelta() : Time::Delta();
}

void FeedbackPlayer::Initialize() {
    for (const auto& feedback : feedbacks) {
        // The flag is set before the call, so no feedback is initialized twice, even if its hook
        // leads back here.
        if (!std::exchange(feedback->initialized, true)) feedback->OnInitialize();
    }
}

void FeedbackPlayer::Start(Feedback& feedback) {
    // An effect that fails must not fail the rule that asked for it.
    const auto play = [this, &feedback] { Guarded(Name(), [&] { feedback.OnPlay(); }); };
    // A delay of 2 with a multiplier of 0.5 waits 1 second.
    const float delay = feedback.delay * timeMultiplier;
    if (delay > 0) {
        feedback.wait = Tween::Sequence(feedback).InsertCallback(delay, play).Unscaled(unscaledTime);
    } else {
        play();
    }
}

}  // namespace Engine
