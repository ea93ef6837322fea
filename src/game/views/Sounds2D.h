#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioSource.h"

namespace Vrell::UI {

/// A request for one sound: a clip, or one of several at random.
class AudioSession {
public:
    using Clip = std::shared_ptr<Engine::AudioClip>;

    AudioSession(Clip only) : clip(std::move(only)) {}
    explicit AudioSession(std::vector<Clip> choices) : clips(std::move(choices)) {}

    /// The value is moved by a random amount of up to `randomRange` either way.
    AudioSession WithVolume(float value, float randomRange = 0) const;
    AudioSession WithPitch(float value, float randomRange = 0) const;

private:
    friend class Sounds2D;

    Clip clip;
    std::vector<Clip> clips;
    std::optional<float> volume;
    std::optional<float> pitch;
};

/// Plays the interface's sounds from a small pool of sources. It creates itself, and lives for the whole run.
class Sounds2D : public Engine::Component {
public:
    static constexpr std::size_t MAX_AUDIO_SOURCES = 5;
    static inline float masterVolume = 1;

    /// While every source is busy the sound is dropped; none is ever cut off.
    static void Play(const AudioSession& request) { GetMe().PlayInternal(request); }
    static Sounds2D& GetMe();

private:
    Engine::AudioSource* GetAudioSource();
    void PlayInternal(const AudioSession& request);

    static inline Engine::Ref<Sounds2D> _me;
    std::vector<Engine::Ref<Engine::AudioSource>> _audioSources;
};

}  // namespace Vrell::UI
