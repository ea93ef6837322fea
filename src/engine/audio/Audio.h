#pragma once

#include <vector>

// Sound runs in real time. Without a device everything behaves the same, in silence, and no samples are ever made.
namespace Engine::Audio {

constexpr int kSampleRate = 44100;

/// Opens the default device for the rest of the run, so call it once the `Runtime` exists. Warns when there is none.
bool OpenDevice();

/// In place of a device, for measuring: what would have been heard is kept for `TakeRendered`.
bool OpenLoopback();
/// The sound of the frames since the last call, as pairs of a left and a right sample.
std::vector<float> TakeRendered();

/// The listener's volume, in 0..1: it scales everything but music.
float SoundVolume();
void SetSoundVolume(float volume);

/// In 0..1, for the sources marked `isMusic`.
float MusicVolume();
void SetMusicVolume(float volume);

}  // namespace Engine::Audio
