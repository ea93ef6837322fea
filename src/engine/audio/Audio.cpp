/*
 * Forwards to one shared mixer, which reads both volumes afresh each frame.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace Engine::Audio {

// A device that is already open counts as success, whichever kind it is, since the mixer keeps its
// first.
bool OpenDevice() {
    if (Service<Mixer>().Open(SoundDevice::Kind::Speakers)) return true;
    Log::Warning("No sound device could be opened; the game will be silent.");
    return false;
}

bool OpenLoopback() {
    return Service<Mixer>().Open(SoundDevice::Kind::Loopback);
}

std::vector<float> TakeRendered() {
    // Leaves an empty vector behind, so that no sample is handed out twice.
    return std::exchange(Service<Mixer>().rendered, {});
}

float SoundVolume() {
    return Service<Mixer>().soundVolume;
}

void SetSoundVolume(float volume) {
    Service<Mixer>().soundVolume = Clamp01(volume);
}

float MusicVolume() {
    return Service<Mixer>().musicVolume;
}

void SetMusicVolume(float volume) {
    Service<Mixer>().musicVolume = Clamp01(volume);
}

}  // namespace Engine::Audio
