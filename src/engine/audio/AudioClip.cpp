/*
 * Holds the recipe for a sound and makes its samples anew at each render.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>

namespace Engine {

AudioClip::AudioClip(std::string clipName, float seconds, Generator generate, int channelCount)
    : length(seconds), channels(channelCount), generator(std::move(generate)) {
    name = std::move(clipName);
}

std::vector<float> AudioClip::Render() const {
    // Frames are rounded before the channels multiply them: half a second of stereo is 22050
    // frames, 44100 samples.
    std::vector<float> samples(std::lround(static_cast<double>(length) * Audio::kSampleRate) * channels);
    if (generator) generator(samples);
    return samples;
}

}  // namespace Engine
