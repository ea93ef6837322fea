/*
 * Composes the short sounds of the interface and of events in play. Each public function writes
 * tones, noise, chimes and clangs into the track it is given, at times counted from the start of
 * the sound, and keeps nothing between calls. Tap, Brass and Arpeggio are the shared building
 * blocks. Where a recipe uses a low-pass or a reverb, it comes after the voices, with the reverb
 * last.
 */
#include <initializer_list>

#include "content/sounds/Recipes.h"

// Whatever has a pitch keeps to C major, as the music does.
namespace Vrell::Content::Recipes {
namespace {

const Timbre kBrass{1, 0.6f, 0.4f, 0.22f, 0.12f, 0.06f};
const Timbre kReed{1, 0, 0.35f, 0, 0.15f, 0, 0.05f};

// The start time is a copy, so moving it along leaves the caller's own untouched. The decays used
// here are longer than the step, so the notes ring into one another.
void Arpeggio(Track& track, float at, float step, std::initializer_list<int> notes, float decay) {
    for (const int note : notes) {
        track.Chime(at, note, 1, decay);
        at += step;
    }
}

void Tap(Track& track, float at, float hz, float toHz) {
    // The sliding tone gives the tap its pitch, and the much shorter burst of noise below gives it
    // the hard contact at the front.
    track.Add(Tone{.at = at, .hz = hz, .toHz = toHz, .envelope{0.001f, 0.004f, 0.07f}, .timbre{1, 0.2f}});
    track.Add(Noise{.at = at, .hz = 3200, .level = 0.25f, .envelope{0.001f, 0, 0.015f}, .q = 2});
}

/// Two voices a little apart, which sound like a section.
void Brass(Track& track, float at, int note, const Envelope& envelope) {
    // At 440 Hz the voices lie at 439.12 and 440.88 and beat slowly against each other. Each note
    // costs two voices, so a chord of four puts eight on the track.
    for (const float detune : {0.998f, 1.002f}) {
        track.Add(Tone{.at = at, .hz = NoteHz(note) * detune, .level = 0.3f, .envelope = envelope, .timbre = kBrass});
    }
}

}  // namespace

void Click(Track& track) {
    Tap(track, 0, 880, 620);
}

void Hover(Track& track) {
    track.Add(Tone{.hz = 1320, .envelope{0.004f, 0, 0.05f}});
}

void Toggle(Track& track) {
    Tap(track, 0, 660, 560);
    Tap(track, 0.05f, 990, 880);
}

// Opens with the same tap as Toggle but answers lower, where Toggle answers higher, so the two can
// be told apart by direction.
void Back(Track& track) {
    Tap(track, 0, 660, 560);
    Tap(track, 0.06f, 440, 330);
}

void Swipe(Track& track) {
    track.Add(Noise{.hz = 350, .toHz = 3500, .envelope{0.18f, 0.02f, 0.35f}, .q = 1.6f});
    track.LowPass(4500);
}

void Dialog(Track& track) {
    Arpeggio(track, 0, 0.07f, {72, 79}, 0.45f);
}

void Error(Track& track) {
    track.Add(Tone{.hz = NoteHz(55), .envelope{0.005f, 0.07f, 0.08f}, .timbre = kReed});
    // Three semitones below the first note and held longer, so the sound falls and comes to rest.
    track.Add(Tone{.at = 0.14f, .hz = NoteHz(52), .envelope{0.005f, 0.12f, 0.15f}, .timbre = kReed});
}

void Coin(Track& track) {
    track.Chime(0, 88, 0.8f, 0.15f);
    track.Chime(0.06f, 93, 1, 0.45f);
}

void Purchase(Track& track) {
    track.Clang(0, 520, 0.9f, 0.12f);
    track.Clang(0.07f, 700, 0.7f, 0.1f);
    // Starts at 0.14, one more step of 0.07 after the two clangs, so metal and chimes run on in
    // one rhythm. The notes are C, E, G and the C above.
    Arpeggio(track, 0.14f, 0.045f, {84, 88, 91, 96}, 0.9f);
    track.Reverb(0.5f, 0.8f);
}

void Star(Track& track) {
    // Falls by an octave beneath the first chimes and gives them weight.
    track.Add(Tone{.hz = 260, .toHz = 130, .envelope{0.002f, 0, 0.15f}});
    Arpeggio(track, 0, 0.035f, {79, 84, 91}, 0.8f);
    track.Reverb(0.6f, 0.9f);
}

void Shutter(Track& track) {
    track.Clang(0, 1300, 1, 0.04f);
    track.Add(Noise{.at = 0.01f, .hz = 2400, .level = 0.15f, .envelope{0.02f, 0.04f, 0.03f}, .q = 3});
    track.Clang(0.09f, 900, 0.9f, 0.07f);
}

void Checkpoint(Track& track) {
    Arpeggio(track, 0, 0.08f, {79, 84}, 0.7f);
    track.Reverb(0.5f, 0.7f);
}

void Success(Track& track) {
    float at = 0;
    for (const int note : {60, 64, 67}) {
        Brass(track, at, note, {0.015f, 0.07f, 0.2f});
        at += 0.13f;
    }
    // By now the time has moved on three steps to 0.39. The closing chord and the chimes both
    // start there, with the chord's low C an octave under the first note.
    for (const int note : {48, 64, 67, 72}) Brass(track, at, note, {0.025f, 0.5f, 1.2f});
    Arpeggio(track, at, 0.07f, {84, 88, 91, 96}, 1);
    track.Reverb(0.6f, 1.3f);
}

void Failure(Track& track) {
    Brass(track, 0, 64, {0.03f, 0.15f, 0.3f});
    Brass(track, 0.26f, 60, {0.03f, 0.15f, 0.3f});
    // A over E with no third, which sounds bare beside the full chord of Success. It enters at
    // 0.52, twice the 0.26 between the first two notes.
    for (const int note : {45, 52, 57}) Brass(track, 0.52f, note, {0.05f, 0.35f, 1.2f});
    track.LowPass(1400);
    track.Reverb(0.5f, 1.2f);
}

void Pickup(Track& track) {
    Arpeggio(track, 0, 0.05f, {72, 76, 79, 84}, 0.4f);
    track.Reverb(0.4f, 0.5f);
}

void Violation(Track& track) {
    // Plays the pair twice, with notes at 0, 0.16, 0.32 and 0.48. F down to B is a tritone, the
    // harshest step to be had without leaving C major.
    for (const float at : {0.0f, 0.32f}) {
        track.Add(Tone{.at = at, .hz = NoteHz(77), .envelope{0.006f, 0.12f, 0.06f}, .timbre = kReed});
        track.Add(Tone{.at = at + 0.16f, .hz = NoteHz(71), .envelope{0.006f, 0.12f, 0.06f}, .timbre = kReed});
    }
}

}  // namespace Vrell::Content::Recipes
