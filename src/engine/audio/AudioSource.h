#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Plays clips. Changes to its fields are heard at once, and it falls silent when it is disabled. A looping sound that
/// is not music is silent while the time scale is 0, so that engines and rain stop with the game.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;  ///< Playback speed.
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    bool isMusic = false;  ///< Follows the music volume and not the listener's.

    bool spatial = false;     ///< Heard from where its object is.
    float minDistance = 12;   ///< Metres within which a spatial sound has its full volume.
    float maxDistance = 200;  ///< Metres at which it has faded away.

    /// Plays `clip` from its beginning. Does nothing without a clip or while the source is not live.
    void Play();
    /// Plays a clip once, on top of whatever else this source is playing.
    void PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale = 1);
    /// Stops the one-shots too.
    void Stop();
    /// Starts or stops, unless it already is as asked: for a loop that follows some state.
    void SetPlaying(bool playing);
    /// Whether `clip` or a one-shot is playing, audibly or not.
    bool IsPlaying() const;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
};

/// The ear that spatial sounds are heard by, usually on the camera. Of several, the one enabled last counts; without
/// any, spatial sounds play as if they were not.
class AudioListener : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
