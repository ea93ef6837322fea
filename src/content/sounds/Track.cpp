/*
 * Synthesises one channel of sound from tones, filtered noise and effects. Tones and noises are
 * generated sample by sample, shaped by an envelope and added to what the track already holds,
 * whereas effects replace the samples from first to last. The order of calls is thus audible: an
 * effect changes only what was added before it. On a loop, both paths take care of the seam, the
 * first by wrapping around the end and the second by running an effect in beforehand. Random
 * values come from the track's own seeded generator, so the same calls give the same sound.
 */
#include "content/sounds/Track.h"

#include <array>

#include "engine/audio/Audio.h"
#include "engine/core/Maths.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

constexpr float kRate = Audio::kSampleRate;
// A thousandth of the level, or 60 dB down. Envelopes end there, and a room's ringing time is
// measured to the same point.
constexpr float kInaudible = 0.001f;

// Rounds to the nearest sample. The time must not be negative, as the result is unsigned.
std::size_t Count(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kRate));
}

/// What a frequency is multiplied by at each sample, to arrive by the envelope's end.
double GlideFactor(float hz, float toHz, const Envelope& envelope) {
    const double steps = (envelope.attack + envelope.hold + envelope.decay) * kRate;
    // Equal ratios in equal times make an even slide to the ear. From 140 to 80 Hz the halfway
    // point is about 106 Hz, not 110. A target of 0 means no glide, and the factor 1 leaves the
    // pitch alone.
    return toHz > 0 ? std::pow(static_cast<double>(toHz) / hz, 1 / steps) : 1;
}

/// Reads one stored wave of a timbre at any frequency.
class Oscillator {
public:
    explicit Oscillator(const Timbre& timbre) {
        for (std::size_t harmonic = 1; harmonic <= timbre.size(); ++harmonic) {
            for (std::size_t i = 0; i <= kSize; ++i) {
                // The remainder keeps the angle within one turn, where a float sine is more exact.
                // It also makes the extra entry at `kSize` equal to entry 0.
                wave[i] += timbre[harmonic - 1] * std::sin(2 * kPi * static_cast<float>(harmonic * i % kSize) / kSize);
            }
        }
    }

    float Next(double hz) {
        const auto index = static_cast<std::size_t>(phase);
        // Blends the two nearest entries. For the last index, 511, the neighbour is the extra
        // entry 512, so reading needs no wrap.
        const float value = Lerp(wave[index], wave[index + 1], static_cast<float>(phase - static_cast<double>(index)));
        phase += hz * (static_cast<double>(kSize) / kRate);
        // One subtraction is enough as long as the frequency is below the sample rate, since the
        // phase then moves by less than a whole wave.
        if (phase >= kSize) phase -= kSize;
        return value;
    }

private:
    static constexpr std::size_t kSize = 512;
    std::array<float, kSize + 1> wave{};
    double phase = 0;
};

/// A two-pole state-variable filter, which stays stable while it is retuned.
class Filter {
public:
    // The three parts of the same input, split at the tuned frequency. They add up to that input.
    struct Output {
        float low;
        float band;
        float high;
    };

    explicit Filter(float hz, float q = 0.707f) : damping(1 / q) { Tune(hz); }
    // The tangent makes up for the way a digital filter bends frequencies. It is 1 at a quarter of
    // the sample rate and grows without limit towards half of it, so `hz` must stay below that.
    void Tune(float hz) { gain = std::tan(kPi * hz / kRate); }

    Output Next(float input) {
        // Keeps a silent filter out of denormal numbers, which are very slow.
        constexpr float kFloor = 1e-15f;
        // Each output depends on the others within the same sample. This is that set of equations
        // solved for `high`, from which the other two follow.
        const float high = (input + kFloor - (damping + gain) * first - second) / (1 + gain * (gain + damping));
        const float band = gain * high + first;
        const float low = gain * band + second;
        // Both states are updated from this sample's outputs, and only after all three are known.
        first = gain * high + band;
        second = gain * band + low;
        // Multiplying by the damping gives the band a gain of 1 at its centre, whatever the `q`.
        return {low, band * damping, high};
    }

private:
    float damping;
    float gain = 0;
    float first = 0;
    float second = 0;
};

/// Makes up for the power that a narrow band takes out of white noise.
float NoiseGain(float hz, float q) {
    // The filter lets through a share of the noise power that grows with `hz / q`, so the level is
    // raised by the root of its inverse. Making `q` four times as high doubles the gain.
    return 0.7f * std::sqrt(kRate * q / (kPi * hz));
}

// A ring of samples. `Oldest` has to be read before `Push`, which overwrites that very place. The
// length must come to at least one sample.
class DelayLine {
public:
    explicit DelayLine(float seconds) : line(Count(seconds)) {}

    float Oldest() const { return line[index]; }
    void Push(float sample) {
        line[index] = sample;
        if (++index == line.size()) index = 0;
    }

private:
    std::vector<float> line;
    std::size_t index = 0;
};

/// Parallel echoes that lose their treble, then two stages that smear them.
class Room {
public:
    Room(float ringSeconds, float size) : diffusers{DelayLine(0.0051f * size), DelayLine(0.0126f * size)} {
        for (const float seconds : {0.0253f, 0.0297f, 0.0331f, 0.0371f, 0.0411f, 0.0437f}) {
            // Sets the loss per round so that the echo is down to a thousandth after
            // `ringSeconds`. With a ring of 0.5 s and a size of 1, the first line goes round about
            // 20 times, and each round keeps about 0.705.
            echoes.push_back({DelayLine(seconds * size), std::pow(kInaudible, seconds * size / ringSeconds)});
        }
    }

    float Next(float input) {
        float sum = 0;
        for (Echo& echo : echoes) {
            // Moves 55 percent of the way to the delayed sample, which smooths out fast changes.
            // The smoothed value is what is fed back, so the treble shrinks further with every
            // round.
            echo.dulled += 0.55f * (echo.line.Oldest() - echo.dulled);
            // The tiny constant keeps a silent room out of denormal numbers, as in `Filter`.
            echo.line.Push(input + 1e-15f + echo.dulled * echo.feedback);
            sum += echo.dulled;
        }
        for (DelayLine& line : diffusers) {
            const float delayed = line.Oldest();
            // Feeding the delay forwards and backwards by the same 0.6 spreads a click over time
            // but leaves the balance of frequencies as it was. The factor must stay below 1, or
            // the stage would never die away.
            const float fed = sum + 0.6f * delayed;
            line.Push(fed);
            sum = delayed - 0.6f * fed;
        }
        return sum / static_cast<float>(echoes.size());
    }

private:
    struct Echo {
        DelayLine line;
        float feedback;
        float dulled = 0;
    };

    std::vector<Echo> echoes;
    std::array<DelayLine, 2> diffusers;
};

}  // namespace

float NoteHz(int note) {
    // Twelve steps double the frequency, and note 69 is 440 Hz. Note 57 gives 220 Hz, and note 60
    // about 261.6 Hz.
    return 440 * std::exp2(static_cast<float>(note - 69) / 12);
}

Track::Track(std::size_t sampleCount, bool isLoop) : samples(sampleCount), loops(isLoop) {}

float Track::Seconds() const {
    return static_cast<float>(samples.size()) / kRate;
}

// Calls `wave` once per sample in order, because it carries the phase or filter state along. The
// envelope is counted in samples: a straight rise, a level stretch, then a fall by a constant
// factor. With an attack of 0 the rise is skipped, and with it the division by its length.
template <class Wave>
void Track::Mix(float at, float level, const Envelope& envelope, Wave wave) {
    const std::size_t attack = Count(envelope.attack);
    const std::size_t fall = attack + Count(envelope.hold);
    const std::size_t end = fall + Count(envelope.decay);
    // The factor per sample that, applied over the whole decay, multiplies the level by 0.001.
    const float fading = std::pow(kInaudible, 1 / (envelope.decay * kRate));
    for (std::size_t i = 0, place = Count(at); i < end; ++i, ++place) {
        if (place >= samples.size() && !loops) return;
        // The remainder folds in even a sound that is longer than the loop, or one that starts
        // after its end.
        if (place >= samples.size()) place %= samples.size();
        if (i >= fall) level *= fading;
        samples[place] += wave() * (i < attack ? level * static_cast<float>(i) / static_cast<float>(attack) : level);
    }
}

template <class Effect>
void Track::Process(Effect effect) {
    // An effect must begin a loop in the state in which it ends it.
    const std::size_t runUp = loops ? std::min(samples.size(), Count(4)) : 0;
    // Plays up to the last 4 s through the effect and drops the result, just to fill its delays
    // and filters. It must happen before the samples are overwritten. A loop shorter than 4 s is
    // run through once as a whole.
    for (const float sample : Samples().last(runUp)) effect(sample);
    for (float& sample : samples) sample = effect(sample);
}

void Track::Add(const Tone& tone) {
    Oscillator oscillator(tone.timbre);
    const double glide = GlideFactor(tone.hz, tone.toHz, tone.envelope);
    double hz = tone.hz;
    // The pitch moves on by one factor at each sample, and reaches `toHz` as the envelope ends.
    Mix(tone.at, tone.level, tone.envelope, [&] { return oscillator.Next(hz *= glide); });
}

void Track::Add(const Noise& noise) {
    Filter filter(noise.hz, noise.q);
    const double glide = GlideFactor(noise.hz, noise.toHz, noise.envelope);
    double hz = noise.hz;
    Mix(noise.at, noise.level * NoiseGain(noise.hz, noise.q), noise.envelope, [&] {
        // A steady band keeps its first tuning, which saves a tangent for each sample.
        if (noise.toHz > 0) filter.Tune(static_cast<float>(hz *= glide));
        return filter.Next(random.Range(-1.0f, 1.0f)).band;
    });
}

void Track::Add(const Track& other, float level) {
    for (std::size_t i = 0; i < std::min(samples.size(), other.samples.size()); ++i) {
        samples[i] += other.samples[i] * level;
    }
}

void Track::Chime(float at, int note, float level, float decay) {
    const float hz = NoteHz(note);
    Add(Tone{.at = at, .hz = hz, .level = level, .envelope{0.003f, 0, decay}});
    // The overtones sit in a second tone with a third of the decay, so the note starts bright and
    // turns into a nearly pure one. The first harmonic is 0, as the tone above supplies it.
    Add(Tone{.at = at, .hz = hz, .level = level, .envelope{0.002f, 0, decay / 3}, .timbre{0, 0.3f, 0.08f, 0.15f}});
}

void Track::Clang(float at, float hz, float level, float decay) {
    // These ratios are not whole numbers, which is what makes metal clang instead of sounding a
    // clear note. Higher modes are weaker and shorter by the same share: 4.25 gets about 0.49 of
    // both.
    for (const float mode : {1.0f, 1.59f, 2.32f, 2.94f, 4.25f, 5.63f}) {
        const float share = 1 / std::sqrt(mode);
        const float modeHz = hz * mode * random.Range(0.97f, 1.03f);
        Add(Tone{.at = at, .hz = modeHz, .level = 0.4f * level * share, .envelope{0.001f, 0, decay * share}});
    }
    Add(Noise{.at = at, .hz = hz * 3, .level = 0.7f * level, .envelope{0.001f, 0, decay / 5}});
}

void Track::Drone(float hz, float level, const Timbre& timbre) {
    Oscillator oscillator(timbre);
    // Rounds to a whole number of waves, so the end of a loop meets its start. Over 1.2 s, 110.3
    // Hz would be 132.36 waves; it becomes 132, which is 110 Hz.
    const double fitted = std::round(hz * Seconds()) * static_cast<double>(kRate) / static_cast<double>(samples.size());
    for (float& sample : samples) sample += level * oscillator.Next(fitted);
}

void Track::Hiss(float hz, float level, float q) {
    Track noise(samples.size(), loops);
    // Draws from this track's generator, not from the one in `noise`. A new track starts at the
    // same seed, so several hisses would otherwise share one noise.
    for (float& sample : noise.samples) sample = random.Range(-1.0f, 1.0f);
    // The filter runs on a track of its own so that it leaves alone what is already in this one.
    noise.Process([filter = Filter(hz, q)](float sample) mutable { return filter.Next(sample).band; });
    Add(noise, level * NoiseGain(hz, q));
}

void Track::Shape(const std::function<float(float)>& gain) {
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] *= gain(static_cast<float>(i) / kRate);
}

void Track::Throb(int count, float depth) {
    // A whole number of swings over the length brings the gain back to where it began, so a loop
    // stays seamless. A depth of 0.2 moves it between 0.8 and 1.2.
    const float rate = 2 * kPi * static_cast<float>(count) / Seconds();
    Shape([=](float time) { return 1 + depth * std::sin(rate * time); });
}

void Track::LowPass(float hz) {
    Process([filter = Filter(hz)](float sample) mutable { return filter.Next(sample).low; });
}

void Track::Overdrive(float amount) {
    // Scaling first makes `amount` mean the same whatever was added before. A peak of 2 then comes
    // out at about 0.89, while quiet samples pass almost unchanged.
    Normalize(amount);
    for (float& sample : samples) sample /= std::sqrt(1 + sample * sample);
}

void Track::Reverb(float level, float seconds, float size) {
    Process([level, room = Room(seconds, size)](float sample) mutable { return sample + level * room.Next(sample); });
}

void Track::Finish(float peak) {
    Process([filter = Filter(25)](float sample) mutable { return filter.Next(sample).high; });
    // The first millisecond rises from zero and the last 15 percent falls back to it, so there is
    // no click. A loop is left out, as a fade would put a gap into each pass.
    if (!loops) {
        Shape([end = Seconds()](float time) { return Clamp01(time / 0.001f) * InverseLerp(end, 0.85f * end, time); });
    }
    // Comes last because the filter and the fades both change the peak.
    Normalize(peak);
}

void Track::Normalize(float peak) {
    // Starts just above zero so that a silent track is not divided by zero and simply stays
    // silent.
    float loudest = 1e-9f;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    for (float& sample : samples) sample *= peak / loudest;
}

}  // namespace Vrell::Content
