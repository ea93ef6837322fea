/*
 * Passes every request to the shared mixer, which alone knows what is playing; a source holds just
 * the settings that the mixer follows.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Service.h"

namespace Engine {

void AudioSource::Play() {
    if (clip && IsLive()) Service<Mixer>().Start(*this, clip, 1, Mixer::Role::Main);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& shot, float volumeScale) {
    if (shot && IsLive()) Service<Mixer>().Start(*this, shot, volumeScale, Mixer::Role::OneShot);
}

void AudioSource::Stop() {
    Service<Mixer>().Stop(*this);
}

void AudioSource::SetPlaying(bool playing) {
    if (!playing) {
        Stop();
    } else if (!IsPlaying()) {
        // One-shots count as playing too, so `clip` is not started while one still sounds.
        Play();
    }
}

bool AudioSource::IsPlaying() const {
    return Service<Mixer>().IsPlaying(*this);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioListener::OnEnable() {
    // The mixer takes the back of the list as the ear.
    Service<Mixer>().listeners.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Service<Mixer>().listeners, this);
}

}  // namespace Engine
