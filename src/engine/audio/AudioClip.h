#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/core/Asset.h"

namespace Engine {

/// A sound of known length, whose samples are made only when a device is about to play it.
class AudioClip : public Asset {
public:
    /// Fills silence with samples in -1..1 at `Audio::kSampleRate`, left and right in turn when there are two
    /// channels. It runs on another thread, so it must touch nothing but its argument and what it has copied.
    using Generator = std::function<void(std::span<float> samples)>;

    /// Only a clip with one channel can be placed in space.
    AudioClip(std::string clipName, float seconds, Generator generate, int channelCount = 1);

    /// In seconds.
    float Length() const { return length; }
    int Channels() const { return channels; }
    /// Runs the generator.
    std::vector<float> Render() const;

private:
    float length;
    int channels;
    Generator generator;
};

}  // namespace Engine
