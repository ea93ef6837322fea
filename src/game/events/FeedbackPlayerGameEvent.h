#pragma once

#include "engine/motion/FeedbackPlayer.h"
#include "engine/scene/SceneObject.h"
#include "game/events/GameEventListenerMB.h"

namespace Vrell {

/// Answers an event by playing a feedback player.
class FeedbackPlayerGameEvent : public GameEventListenerMB {
public:
    Engine::Ref<Engine::FeedbackPlayer> feedbackPlayer;

    /// For a builder: takes the player on the same object.
    void Reset() { feedbackPlayer = GetComponent<Engine::FeedbackPlayer>(); }

    void OnEventRaised() override {
        if (feedbackPlayer) feedbackPlayer->PlayFeedbacks();
    }
};

}  // namespace Vrell
