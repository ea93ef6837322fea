/*
 * Builds the sounds of a truck from the tones, noises and effects of a track. The engine sounds
 * share one building block, a single firing, and differ in how firings are spaced: evenly for
 * loops, or with sliding revs for starting and stopping. Bursts of compressed air are shared in
 * the same way by the brake, the stop, the coupling and the gear change. Within a recipe the order
 * matters, because a filter or overdrive acts on all that has been added so far and spares what
 * comes later.
 */
#include <array>

#include "content/sounds/Recipes.h"
#include "content/sounds/Sounds.h"
#include "engine/core/Maths.h"

using namespace Engine;

namespace Vrell::Content::Recipes {
namespace {

/// Six cylinders, each firing every second turn.
constexpr float kFiringsPerRevolution = 3;

/// One cylinder: a thump in the exhaust and the knock of the injection. `load` is in 0..1.
void Fire(Track& track, float at, int count, float level, float load) {
    // No two cylinders are alike, which gives the engine its lope.
    static constexpr std::array kCylinders{1.0f, 0.78f, 0.93f, 0.72f, 0.97f, 0.84f};
    // The count picks the cylinder, so firing 7 uses the second one again. A further 8 percent up
    // or down at random keeps the rounds from being identical.
    level *= kCylinders[count % kCylinders.size()] * track.Dice().Range(0.92f, 1.08f);
    at += track.Dice().Range(0.0f, 0.0005f);
    // Load raises the upper harmonics, not the first: from 0 to 1 the second goes from 0.5 to 0.8
    // and the fourth from 0.1 to 0.35. The engine sounds harsher rather than just louder.
    track.Add(Tone{.at = at,
                   .hz = 96,
                   .toHz = 70,
                   .level = level,
                   .envelope{0.001f, 0.003f, 0.05f},
                   .timbre{1, 0.5f + 0.3f * load, 0.25f + 0.35f * load, 0.1f + 0.25f * load}});
    track.Add(Noise{.at = at, .hz = 420, .level = level * (0.3f + 0.3f * load), .envelope{0.001f, 0, 0.04f}, .q = 2});
    track.Add(Noise{.at = at, .hz = 1700, .level = level * 0.3f, .envelope{0.0005f, 0, 0.018f}, .q = 2.5f});
}

void Run(Track& track, float load) {
    // Rounded to a whole number, so that the gap across the seam is as long as the others. At 1.92
    // s this gives 96, a multiple of six, and the cylinders carry on in order as well.
    const float firings = std::round(track.Seconds() * kEngineLoopRpm / 60 * kFiringsPerRevolution);
    for (int i = 0; i < static_cast<int>(firings); ++i) {
        Fire(track, track.Seconds() * static_cast<float>(i) / firings, i, 1, load);
    }
}

/// Fires from `start` to `end` while the revs and the level change evenly from the first value to the second.
void RunUnsteadily(Track& track, float start, float end, Vec2 rpm, Vec2 level) {
    float at = start;
    for (int i = 0; at < end; ++i) {
        const float progress = InverseLerp(start, end, at);
        Fire(track, at, i, Lerp(level.x, level.y, progress), 0.3f);
        // The gap follows the revs of the moment: 0.057 s at 350 and 0.017 s at 1150. The revs
        // must stay above zero, or the loop would not move on towards `end`.
        at += 60 / (Lerp(rpm.x, rpm.y, progress) * kFiringsPerRevolution);
    }
}

// A falling hiss with a weaker, steady band beneath it, both under the same envelope.
void Air(Track& track, float at, float level, const Envelope& envelope) {
    track.Add(Noise{.at = at, .hz = 4800, .toHz = 3000, .level = level, .envelope = envelope, .q = 1.4f});
    track.Add(Noise{.at = at, .hz = 1900, .level = level * 0.35f, .envelope = envelope, .q = 3});
}

}  // namespace

void EngineIdleLoop(Track& track) {
    Run(track, 0);
    track.Hiss(240, 0.08f);
    track.LowPass(3000);
}

void EngineLoadLoop(Track& track) {
    Run(track, 1);
    track.Hiss(600, 0.16f);
    track.Overdrive(2.2f);
    // Added after the overdrive, so it stays a clear whistle. The overdrive has also brought the
    // rest to a known peak of about 0.91, against which this small level is set.
    track.Hiss(1900, 0.02f, 40);  // The turbocharger.
    track.LowPass(3200);
}

void Starter(Track& track) {
    for (int stroke = 0; stroke < 6; ++stroke) {
        // Six strokes, 0.125 s apart, from 0.04 to 0.665 s. Each whine lasts 0.23 s and so runs
        // into the next.
        const float at = 0.04f + 0.125f * static_cast<float>(stroke);
        const Timbre gears{1, 0.7f, 0.5f, 0.5f, 0.3f, 0.2f};
        track.Add(
            Tone{.at = at, .hz = 170, .toHz = 270, .level = 0.2f, .envelope{0.05f, 0.03f, 0.15f}, .timbre = gears});
        Fire(track, at, stroke, 0.5f, 0);
    }
    track.Clang(0, 420, 0.5f, 0.08f);
    // The engine catches just after the last stroke and races up. The next call takes over at the
    // same revs and level, 1150 and 1.1, so the two runs join as one.
    RunUnsteadily(track, 0.72f, 1.05f, {350, 1150}, {0.8f, 1.1f});
    RunUnsteadily(track, 1.06f, 1.75f, {1150, 700}, {1.1f, 0.1f});
    track.LowPass(3500);
}

void EngineStop(Track& track) {
    // The firings drift apart as the revs drop, from 0.029 s to nearly 0.18 s.
    RunUnsteadily(track, 0, 0.9f, {700, 110}, {1, 0.35f});
    track.LowPass(2000);
    // Comes after the low-pass, which at 2000 Hz would swallow most of this hiss.
    Air(track, 0.85f, 0.08f, {0.01f, 0.05f, 0.4f});
}

void AirBrake(Track& track) {
    track.Clang(0, 600, 0.4f, 0.04f);
    Air(track, 0, 1, {0.012f, 0.12f, 0.75f});
    track.LowPass(8000);
}

void SkidLoop(Track& track) {
    // A high `q` leaves bands so narrow that the noise takes on a pitch. Three of them make the
    // squeal, and the wide one at 260 Hz adds the rumble of the tyre.
    track.Hiss(760, 1, 30);
    track.Hiss(1130, 0.6f, 35);
    track.Hiss(1560, 0.3f, 25);
    track.Hiss(260, 0.5f);
    track.Throb(17, 0.2f);
    track.Overdrive(2);
    track.LowPass(4000);
}

void IndicatorLoop(Track& track) {
    track.Clang(0.06f, 1150, 1, 0.035f);
    // Half a second after the first click, so the two stay evenly spaced as the one-second loop
    // repeats.
    track.Clang(0.56f, 820, 0.8f, 0.035f);
    track.LowPass(5000);
}

void Horn(Track& track) {
    const Timbre trumpet{0.7f, 1, 0.9f, 0.75f, 0.6f, 0.45f, 0.35f, 0.25f, 0.18f, 0.12f, 0.08f, 0.05f};
    for (const float hz : {185.0f, 233.0f, 278.0f}) {
        track.Add(Tone{.hz = hz, .toHz = hz * 1.008f, .envelope{0.035f, 0.6f, 0.2f}, .timbre = trumpet});
    }
    // Acts on the three tones together, so they distort one another and blend into one rough
    // chord.
    track.Overdrive(2);
    track.LowPass(3800);
    track.Reverb(0.25f, 0.5f);
}

void ReverseBeeperLoop(Track& track) {
    track.Add(Tone{.at = 0.06f, .hz = 1050, .envelope{0.008f, 0.4f, 0.04f}, .timbre{1, 0.08f, 0.15f}});
}

void WiperLoop(Track& track) {
    track.Add(Noise{.at = 0.02f, .hz = 700, .toHz = 1400, .envelope{0.22f, 0.12f, 0.35f}, .q = 3});
    // The return stroke, 0.6 s after the first and with its glide reversed. It lasts 0.69 s, so
    // its last 0.11 s wraps round to the start of the loop.
    track.Add(Noise{.at = 0.62f, .hz = 1200, .toHz = 600, .envelope{0.22f, 0.12f, 0.35f}, .q = 3});
    // A knock where the blade turns, at each end of the sweep.
    for (const float at : {0.56f, 1.16f}) {
        track.Add(Tone{.at = at, .hz = 130, .toHz = 80, .level = 1.6f, .envelope{0.004f, 0, 0.12f}});
    }
    track.Drone(110, 0.1f, {1, 0.5f, 0.4f});
    track.LowPass(3000);
}

void BoostLoop(Track& track) {
    track.Hiss(110, 1);
    track.Hiss(520, 0.7f);
    track.Hiss(2600, 0.3f, 2);
    // 46 swells in the loop's 2 s are 23 a second, felt as a flutter more than as a beat.
    track.Throb(46, 0.18f);
    track.Overdrive(2);
    track.LowPass(6000);
}

void Coupling(Track& track) {
    track.Add(Tone{.hz = 85, .toHz = 45, .envelope{0.002f, 0.02f, 0.4f}});
    track.Clang(0, 170, 1, 0.6f);
    track.Clang(0.16f, 430, 0.8f, 0.3f);
    // The air follows the two blows and is over at 0.97 s, just within the clip's one second.
    Air(track, 0.4f, 0.14f, {0.02f, 0.1f, 0.45f});
}

void GearChange(Track& track) {
    track.Add(Tone{.hz = 140, .toHz = 80, .envelope{0.003f, 0, 0.12f}});
    track.Clang(0.01f, 330, 0.5f, 0.09f);
    Air(track, 0.04f, 0.15f, {0.01f, 0.02f, 0.2f});
}

}  // namespace Vrell::Content::Recipes
