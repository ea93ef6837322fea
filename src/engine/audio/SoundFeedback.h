#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/motion/FeedbackPlayer.h"

namespace Engine {

/// Plays a clip on a source of its own. A looping one goes on until its player is stopped.
class SoundFeedback : public Feedback {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;

    float Duration() const override { return clip ? clip->Length() / pitch : 0; }

protected:
    void OnPlay() override;
    void OnStop() override;

private:
    Ref<AudioSource> source;
};

}  // namespace Engine
