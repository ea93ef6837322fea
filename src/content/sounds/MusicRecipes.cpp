/*
 * Writes two looping pieces of music into interleaved stereo buffers, from scores of chords and
 * tunes. Each piece walks its score bar by bar, tells the band which bar it is in, and has the
 * players add their notes to two mono tracks. Times are counted in eighths and turned into seconds
 * from the length of the buffer, so the same score plays faster in a shorter one. When the last
 * bar is in, the mix-down runs once per side and fills the buffer.
 */
#include <array>

#include "content/sounds/Recipes.h"

namespace Vrell::Content::Recipes {
namespace {

constexpr int kStepsPerBar = 8;

// Note numbers as `NoteHz` takes them: one for the bass and four, in rising order, for the pad and
// the broken chords.
struct Chord {
    int bass;
    std::array<int, 4> notes;
};
constexpr Chord kC{36, {55, 60, 64, 67}};
constexpr Chord kCMajor7{36, {55, 59, 62, 64}};
constexpr Chord kDMinor7{38, {53, 57, 60, 65}};
constexpr Chord kEMinor7{40, {55, 59, 62, 64}};
constexpr Chord kF{41, {53, 57, 60, 65}};
constexpr Chord kFMajor7{41, {53, 57, 60, 64}};
constexpr Chord kG{43, {55, 59, 62, 67}};
constexpr Chord kAMinor7{45, {55, 57, 60, 64}};

/// A bar of eighths: a note, a tie that lengthens the last one, or a rest.
using Line = std::array<int, kStepsPerBar>;
// Both marks lie below any playable note, so `Tune` can tell notes from marks with a single
// comparison against `kRest`.
constexpr int kTie = -1;
constexpr int kRest = 0;

struct Bar {
    Chord chord;
    // Steps that a score leaves out become 0, which is `kRest`. `{74, kTie, kTie, kTie}` is
    // therefore half a bar of one note and half a bar of rest, and a bar with no tune is silent in
    // the melody.
    Line tune{};
};
using Score = std::array<Bar, kMusicBars>;

/// The players of both pieces. Bass and drums stay dry in the middle, and the rest is spread by a room.
class Band {
public:
    // Both tracks are loops, so notes that ring past the last bar come in again under the first
    // one. They need the same length, because `Steps` measures the time for both from `dry`.
    explicit Band(std::size_t frames) : dry(frames, true), wet(frames, true) {}

    void GoToBar(int index) { bar = index; }

    void Pad(const Chord& chord, float level) {
        for (const int note : chord.notes) {
            for (const float detune : {0.9975f, 1.0025f}) {
                // The swell lasts 13.5 steps, 5.5 more than a bar, so each chord fades out beneath
                // the next. The two copies of a note, a quarter of a percent flat and sharp, beat
                // slowly against each other: about 2.2 times a second at 440 Hz.
                const Envelope swell{Steps(2), Steps(5.5f), Steps(6)};
                wet.Add(Tone{At(0), NoteHz(note) * detune, 0, level, swell, {1, 0.35f, 0.18f, 0.06f}});
            }
        }
    }

    /// An electric piano: the bright part of a note dies first.
    void Key(int step, int note, float level, float length) {
        // Drawn from the seeded dice of `wet`, so the touch varies from note to note but is the
        // same on every run. Adding or moving a note shifts the draws for all that follow it.
        level *= wet.Dice().Range(0.85f, 1.0f);
        wet.Add(Tone{At(step), NoteHz(note), 0, level, {0.005f, 0, Steps(length) + 1.2f}, {1, 0.22f}});
        // The first harmonic is 0 here because the longer tone above already carries it. This one
        // adds only the overtones, which are gone after half a second.
        wet.Add(Tone{At(step), NoteHz(note), 0, level, {0.003f, 0, 0.5f}, {0, 0.3f, 0.2f, 0.1f, 0.06f, 0.04f}});
    }

    void Pluck(int step, int note, float level) {
        const Timbre string{1, 0.6f, 0.45f, 0.25f, 0.18f, 0.1f, 0.06f};
        wet.Add(Tone{At(step), NoteHz(note), 0, level, {0.003f, 0.01f, 0.45f}, string});
    }

    void Tune(const Line& line, float level) {
        for (int step = 0; step < kStepsPerBar; ++step) {
            // Counts the ties that follow. In `{kRest, kRest, 76, kTie, 79, ...}` step 2 gets a
            // length of 2. The search stops at the bar line, so a tie cannot lengthen a note from
            // the bar before.
            int length = 1;
            while (step + length < kStepsPerBar && line[step + length] == kTie) ++length;
            // Ties and rests are skipped, since neither is above `kRest`. The length is doubled
            // because a key begins to die at once: a note of 2 steps decays over 4 steps and 1.2 s
            // more, and is still heard when the next one comes.
            if (line[step] > kRest) Key(step, line[step], level, 2 * static_cast<float>(length));
        }
    }

    void Bass(int step, int note, float level, float length) {
        dry.Add(Tone{At(step), NoteHz(note), 0, level, {0.008f, Steps(length), 0.3f}, {1, 0.45f, 0.18f, 0.06f}});
    }
    // The fall from 115 to 30 Hz within a quarter of a second is what makes a tone sound like a
    // drum.
    void Kick(int step, float level) { dry.Add(Tone{At(step), 115, 30, level, {0.002f, 0.015f, 0.22f}}); }
    void Snare(int step, float level) {
        dry.Add(Tone{At(step), 195, 160, level, {0.001f, 0, 0.12f}});
        wet.Add(Noise{At(step), 2400, 0, level, {0.001f, 0, 0.2f}});
    }
    void Hat(int step, float level) { dry.Add(Noise{At(step), 8000, 0, level, {0.002f, 0, 0.07f}, 2}); }

    void MixDown(std::span<float> stereo, float roomSeconds, float peak) const {
        for (std::size_t side = 0; side < 2; ++side) {
            // Works on a copy, so the second side starts from the same unprocessed notes as the
            // first.
            Track channel = wet;
            // The rooms differ in size, so their echoes fall at different times left and right,
            // which is heard as width. The dry track joins after the reverb and is the same on
            // both sides.
            channel.Reverb(0.55f, roomSeconds, side == 0 ? 1.5f : 1.63f);
            channel.Add(dry, 1);
            channel.Overdrive(0.6f);
            channel.Finish(peak);
            const auto samples = channel.Samples();
            // Left goes to the even places and right to the odd ones. The buffer must hold two
            // samples for each frame of the band.
            for (std::size_t i = 0; i < samples.size(); ++i) stereo[2 * i + side] = samples[i];
        }
    }

private:
    // A step is 1/128 of the piece. At 108 beats a minute the piece lasts 35.6 s, and a step about
    // 0.28 s.
    float Steps(float count) const { return count * dry.Seconds() / (kMusicBars * kStepsPerBar); }
    // Counts from the start of the piece, so `GoToBar` has to come before the players of a bar.
    // Step 5 of bar 3 is step 29.
    float At(int step) const { return Steps(static_cast<float>(bar * kStepsPerBar + step)); }

    Track dry;
    Track wet;
    int bar = 0;
};

// One row for each of the `kMusicBars` bars. A missing row would still compile and leave a bar
// whose notes are all number 0.
constexpr Score kMenuScore{{
    {kCMajor7, {kRest, kRest, 76, kTie, 79, kTie, 76, 74}},
    {kAMinor7, {72, kTie, kTie, kTie, kRest, kRest, 69, 72}},
    {kFMajor7, {76, kTie, kTie, 72, 69, kTie, 72, kTie}},
    {kG, {74, kTie, kTie, kTie}},
    {kCMajor7, {kRest, kRest, 76, kTie, 79, kTie, 81, 79}},
    {kAMinor7, {76, kTie, kTie, kTie, kRest, kRest, 74, 72}},
    {kDMinor7, {74, kTie, kTie, 77, 76, kTie, 72, kTie}},
    {kG, {71, kTie, kTie, kTie, 74, kTie, kTie, kTie}},
    {kFMajor7, {81, kTie, kTie, 79, 76, kTie, 72, kTie}},
    {kEMinor7, {79, kTie, kTie, 76, 74, kTie, 71, kTie}},
    {kDMinor7, {77, kTie, kTie, 76, 74, kTie, 69, kTie}},
    {kAMinor7, {72, kTie, 76, kTie, kTie, kTie}},
    {kFMajor7, {81, kTie, kTie, 84, 81, kTie, 79, kTie}},
    {kEMinor7, {79, kTie, kTie, kTie, 76, kTie, 74, 76}},
    {kDMinor7, {77, kTie, 76, kTie, 74, kTie, 72, kTie}},
    {kG, {74, kTie, kTie, kTie}},
}};

constexpr Score kDrivingScore{{
    {kAMinor7},
    {kF},
    {kC},
    {kG, {kRest, kRest, kRest, kRest, kRest, 67, 71, 74}},
    {kAMinor7, {76, kTie, kTie, 72, kTie, kTie, 69, 72}},
    {kF, {77, kTie, kTie, 76, kTie, kTie, 72, kTie}},
    {kC, {76, kTie, kTie, 79, kTie, kTie, 76, 72}},
    {kG, {74, kTie, kTie, kTie}},
    {kF, {kRest, 69, 72, 77, 81, kTie, 79, 77}},
    {kC, {79, kTie, kTie, 76, kTie, kTie, 72, kTie}},
    {kG, {kRest, 67, 71, 74, 79, kTie, 76, 74}},
    {kAMinor7, {76, kTie, kTie, kTie}},
    {kDMinor7, {kRest, 69, 74, 77, 81, kTie, 79, 77}},
    {kF, {72, kTie, kTie, 77, kTie, kTie, 76, kTie}},
    {kG, {74, kTie, kTie, 71, kTie, kTie, 67, kTie}},
    {kEMinor7, {71, kTie, kTie, kTie}},
}};

}  // namespace

void MenuMusic(std::span<float> stereo) {
    // Places in the chord's four notes, not note numbers, so they must stay within 0..3. Over
    // `kCMajor7` they give 55, 59, 62, 64, 59, 62, 64, 62.
    static constexpr Line kBrokenChord{0, 1, 2, 3, 1, 2, 3, 2};
    Band band(stereo.size() / 2);
    for (int index = 0; index < kMusicBars; ++index) {
        const auto& [chord, tune] = kMenuScore[index];
        band.GoToBar(index);
        band.Pad(chord, 0.03f);
        band.Tune(tune, 0.4f);
        band.Bass(0, chord.bass, 0.2f, 4);
        band.Bass(5, chord.bass, 0.15f, 2);
        band.Kick(0, 0.3f);
        band.Kick(5, 0.2f);
        for (int step = 0; step < kStepsPerBar; ++step) {
            band.Key(step, chord.notes[kBrokenChord[step]], 0.15f, 1);
            // The hat waits for bar 4, a quarter of the way in, and then leans on steps 2 and 6.
            if (index >= kMusicBars / 4) band.Hat(step, step % 4 == 2 ? 0.05f : 0.02f);
        }
    }
    band.MixDown(stereo, 2, 0.4f);
}

void DrivingMusic(std::span<float> stereo) {
    static constexpr Line kRiff{0, 2, 3, 1, 2, 3, 1, 2};
    Band band(stereo.size() / 2);
    for (int index = 0; index < kMusicBars; ++index) {
        const auto& [chord, tune] = kDrivingScore[index];
        band.GoToBar(index);
        band.Pad(chord, 0.025f);
        band.Tune(tune, 0.42f);
        for (const int step : {0, 3, 4}) band.Kick(step, step == 3 ? 0.3f : 0.5f);
        for (const int step : {2, 6}) band.Snare(step, 0.2f);
        // An extra snare on the last step of every fourth bar leads into the next four.
        if (index % 4 == 3) band.Snare(7, 0.13f);
        for (int step = 0; step < kStepsPerBar; ++step) {
            // Step 6 jumps up an octave, from 45 to 57 over `kAMinor7`. A hold of less than half a
            // step keeps the repeated notes apart.
            band.Bass(step, chord.bass + (step == 6 ? 12 : 0), 0.2f, 0.45f);
            // Accents on steps 0, 3 and 6 group the eight steps as 3, 3 and 2, across the even
            // beat of the drums.
            band.Pluck(step, chord.notes[kRiff[step]], step % 3 == 0 ? 0.2f : 0.13f);
            band.Hat(step, step % 2 == 1 ? 0.07f : 0.035f);
        }
    }
    band.MixDown(stereo, 1.3f, 0.36f);
}

}  // namespace Vrell::Content::Recipes
