#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDevice.h"

namespace Engine {

/// Keeps the time of every playing sound, with or without a device, and has the device follow. Internal to `audio`.
class Mixer {
public:
    enum class Role { Main, OneShot };

    Mixer();

    bool Open(SoundDevice::Kind kind);
    /// A source has one main sound, so a new one replaces the last.
    void Start(AudioSource& source, std::shared_ptr<AudioClip> clip, float volumeScale, Role role);
    void Stop(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;

    float soundVolume = 1;
    float musicVolume = 1;
    std::vector<Ref<AudioListener>> listeners;
    std::vector<float> rendered;

private:
    struct Voice {
        Ref<AudioSource> source;  ///< Absent once the sound is over and the device is only finishing it.
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1;
        Role role = Role::Main;
        float time = 0;        ///< Seconds into the clip.
        float silentFor = 0;   ///< Seconds since it was stopped and faded out.
        bool stopped = false;  ///< Over before its end.
        SoundDevice::Channel channel = 0;
        SoundDevice::Settings settings{};
    };

    void Step();
    void Sound(Voice& voice, float seconds);
    void Follow(Voice& voice, float seconds) const;
    /// The share of its volume that is left at the listener, and the direction that it comes from.
    float Place(const AudioSource& source, Vec3& direction) const;
    static void Advance(Voice& voice, float seconds);
    static void Cut(Voice& voice);

    std::vector<Voice> voices;
    std::unique_ptr<SoundDevice> device;
};

}  // namespace Engine
