/*
 * Builds a scene object with an audio source that plays one clip round and round, marked as music.
 */
#include "content/sounds/Music.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace Vrell::Content {

void PlayMusic(Sound piece) {
    SceneObject::Create("Music").AddComponent<AudioSource>([piece](AudioSource& source) {
        source.clip = Clip(piece);
        source.isMusic = source.loop = source.playOnEnable = true;
    });
}

}  // namespace Vrell::Content
