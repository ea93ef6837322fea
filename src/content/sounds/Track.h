#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/Random.h"

namespace Vrell::Content {

/// The strengths of a tone's harmonics, from the first on.
using Timbre = std::vector<float>;

/// The course of a level, in seconds: it rises, stays, and then dies away to a thousandth.
struct Envelope {
    float attack = 0.002f;
    float hold = 0;
    float decay = 0.2f;
};

struct Tone {
    float at = 0;
    float hz = 440;
    float toHz = 0;  ///< Glides there by its end, if set.
    float level = 1;
    Envelope envelope{};
    Timbre timbre{1};
};

/// A band of noise. At level 1 it is about as loud as a tone, whatever its width.
struct Noise {
    float at = 0;
    float hz = 1000;
    float toHz = 0;
    float level = 1;
    Envelope envelope{};
    float q = 1;  ///< Higher is narrower.
};

/// The frequency of a note, where 60 is middle C and a step is a semitone.
float NoteHz(int note);

/// One channel of sound in the making. On a loop, whatever runs past the end comes in again at the start, and filters
/// and echoes carry over, so there is no seam.
class Track {
public:
    Track(std::size_t sampleCount, bool isLoop);

    std::span<const float> Samples() const { return samples; }
    float Seconds() const;
    /// The same on every run.
    Engine::Random& Dice() { return random; }

    void Add(const Tone& tone);
    void Add(const Noise& noise);
    void Add(const Track& other, float level);
    /// A soft mallet on a tuned bar.
    void Chime(float at, int note, float level, float decay);
    /// A blow on a piece of metal.
    void Clang(float at, float hz, float level, float decay);
    /// A tone all the way through, tuned by a hair to fit it with whole waves.
    void Drone(float hz, float level, const Timbre& timbre = {1});
    /// Noise all the way through.
    void Hiss(float hz, float level, float q = 1);

    /// Multiplies by a function of the time in seconds.
    void Shape(const std::function<float(float)>& gain);
    /// Swells and sinks `count` times over the whole length.
    void Throb(int count, float depth);
    void LowPass(float hz);
    /// Rounds off the peaks, which thickens the sound; 1 is gentle, 5 is harsh.
    void Overdrive(float amount);
    /// Adds a room that rings for `seconds`. Two slightly different sizes make a left and a right.
    void Reverb(float level, float seconds, float size = 1);
    /// Removes rumble below hearing, fades the ends of what is not a loop, and scales to that peak.
    void Finish(float peak);

private:
    template <class Wave>
    void Mix(float at, float level, const Envelope& envelope, Wave wave);
    template <class Effect>
    void Process(Effect effect);
    void Normalize(float peak);

    std::vector<float> samples;
    bool loops;
    Engine::Random random{1};
};

}  // namespace Vrell::Content
