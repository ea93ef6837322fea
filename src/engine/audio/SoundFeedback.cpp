/*
 * Plays through a source added to the player's owner at the first play and reused afterwards, so a
 * replay replaces the last.
 */
#include "engine/audio/SoundFeedback.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

void SoundFeedback::OnPlay() {
    if (!source) source = Player().Owner().AddComponent<AudioSource>();
    source->clip = clip;
    source->volume = volume;
    source->pitch = pitch;
    source->loop = playing = loop;
    source->Play();
}

void SoundFeedback::OnStop() {
    if (source) source->Stop();
}

}  // namespace Engine
