#include "game/views/Sounds2D.h"

#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace Vrell::UI {
namespace {

float Spread(float value, float range) {
    return range == 0 ? value : value + Random::Shared().Range(-range, range);
}

}  // namespace

AudioSession AudioSession::WithVolume(float value, float randomRange) const {
    AudioSession changed = *this;
    changed.volume = Spread(value, randomRange);
    return changed;
}

AudioSession AudioSession::WithPitch(float value, float randomRange) const {
    AudioSession changed = *this;
    changed.pitch = Spread(value, randomRange);
    return changed;
}

Sounds2D& Sounds2D::GetMe() {
    if (!_me) {
        _me = SceneObject::Create("Sounds2D").AddComponent<Sounds2D>();
        _me->Owner().KeepAcrossScenes();
    }
    return *_me;
}

AudioSource* Sounds2D::GetAudioSource() {
    for (AudioSource* source : _audioSources) {
        if (!source->IsPlaying()) return source;
    }
    if (_audioSources.size() == MAX_AUDIO_SOURCES) return nullptr;
    return _audioSources.emplace_back(Owner().AddComponent<AudioSource>());
}

void Sounds2D::PlayInternal(const AudioSession& request) {
    if (!request.clip && request.clips.empty()) return;
    AudioSource* source = GetAudioSource();
    if (!source) return;
    source->clip = request.clip ? request.clip : Random::Shared().Pick(request.clips);
    source->volume = request.volume.value_or(1) * masterVolume;
    source->pitch = request.pitch.value_or(1);
    source->Play();
}

}  // namespace Vrell::UI
