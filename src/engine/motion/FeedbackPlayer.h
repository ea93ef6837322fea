#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"

namespace Engine {

class FeedbackPlayer;

/// One step of a `FeedbackPlayer`, which owns it: a sound, a flash, a change of light.
class Feedback : public Object {
public:
    bool active = true;
    float delay = 0;  ///< Seconds after the player starts.

    /// Seconds that it lasts, with the player's time multiplier and without the delay.
    virtual float Duration() const { return 0; }
    bool IsPlaying() const { return playing; }
    /// Also the component to start routines on.
    FeedbackPlayer& Player() const { return *player; }

protected:
    /// Once, on the player's first frame or before the first play, whichever comes first.
    virtual void OnInitialize() {}
    virtual void OnPlay() = 0;
    virtual void OnStop() {}

    bool playing = false;  ///< For a feedback that lasts to set while it does.

private:
    friend class FeedbackPlayer;

    FeedbackPlayer* player = nullptr;
    bool initialized = false;
    Tween wait;
};

/// Plays a list of feedbacks together, each after its own delay. Game code says when; content says what.
class FeedbackPlayer : public Component {
public:
    float timeMultiplier = 1;  ///< Stretches delays and durations.
    bool unscaledTime = false;
    bool backwards = false;  ///< The list plays from its end, and feedbacks that last run from their end.

    template <class T>
    T& Add() {
        auto& added = static_cast<T&>(*feedbacks.emplace_back(std::make_unique<T>()));
        static_cast<Feedback&>(added).player = this;
        return added;
    }
    /// A feedback that is only a call, and another for stopping.
    Feedback& AddAction(std::function<void()> play, std::function<void()> stop = {});

    /// Does nothing while the player is not live.
    void PlayFeedbacks();
    /// Also drops the feedbacks that are still waiting. Disabling the player does the same.
    void StopFeedbacks();
    bool IsPlaying() const;
    /// How often it has been played.
    int PlayCount() const { return playCount; }

    /// Seconds that this frame covers, on the player's clock.
    float FrameSeconds() const;

protected:
    void OnFirstFrame() override { Initialize(); }
    void OnDisable() override { StopFeedbacks(); }

private:
    void Initialize();
    void Start(Feedback& feedback);

    std::vector<std::unique_ptr<Feedback>> feedbacks;
    int playCount = 0;
    bool started = false;
};

}  // namespace Engine
