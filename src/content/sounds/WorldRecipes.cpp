/*
 * Builds impact, water, machine and weather sounds by laying tones, noise, clangs, drones and hiss
 * on the `Track` that the caller passes in. One-shot sounds place their layers at times in
 * seconds, while the loops rest on steady drones or hiss and spread their single strikes or drops
 * over `track.Seconds()`. Random values come from `track.Dice()`, so adding, removing or
 * reordering a draw changes the draws after it. Overdrive, low pass and reverb, where used, follow
 * the layers in that order, so that the low pass trims the overtones that the overdrive adds.
 */
#include "content/sounds/Recipes.h"
#include "engine/core/Maths.h"

using namespace Engine;

namespace Vrell::Content::Recipes {
namespace {

/// Small pieces that come down within `seconds`, fewer and quieter as it goes.
void Debris(Track& track, int count, float seconds, float level) {
    for (int i = 0; i < count; ++i) {
        const float late = track.Dice().Value();
        const float hz = track.Dice().Range(300.0f, 1500.0f);
        // Squaring `late` crowds the pieces towards the start. With `seconds` at 0.6, a draw of
        // 0.5 lands at 0.03 + 0.6 * 0.25 = 0.18 s and has 0.6 of the level.
        track.Clang(0.03f + seconds * late * late, hz, level * (1 - 0.8f * late), 0.12f);
    }
}

/// Water rings at a rising pitch as a bubble closes.
void Bubble(Track& track, float at, float hz, float level, float decay) {
    track.Add(Tone{.at = at, .hz = hz, .toHz = hz * 1.7f, .level = level, .envelope{0.001f, 0, decay}});
}

}  // namespace

void LightImpact(Track& track) {
    track.Add(Tone{.hz = 150, .toHz = 70, .envelope{0.001f, 0.005f, 0.2f}});
    track.Add(Noise{.hz = 600, .level = 0.7f, .envelope{0.001f, 0, 0.14f}});
    track.Clang(0, 260, 0.6f, 0.25f);
    track.LowPass(4000);
}

void HeavyImpact(Track& track) {
    track.Add(Tone{.hz = 95, .toHz = 35, .level = 1.3f, .envelope{0.002f, 0.03f, 0.6f}});
    track.Add(Noise{.hz = 900, .toHz = 250, .envelope{0.001f, 0.04f, 0.55f}, .q = 0.7f});
    track.Clang(0, 130, 1, 0.9f);
    track.Clang(0.05f, 215, 0.7f, 0.6f);
    Debris(track, 12, 0.6f, 0.25f);
    track.Overdrive(2);
    track.LowPass(6000);
}

void Explosion(Track& track) {
    track.Add(Tone{.hz = 75, .toHz = 26, .level = 1.4f, .envelope{0.003f, 0.08f, 1.4f}});
    track.Add(Noise{.hz = 1500, .toHz = 120, .envelope{0.002f, 0.05f, 1.5f}, .q = 0.6f});
    track.Add(Noise{.hz = 130, .toHz = 50, .envelope{0.02f, 0.25f, 2.8f}});
    Debris(track, 20, 1.6f, 0.12f);
    track.Overdrive(3);
    track.LowPass(4500);
    track.Reverb(0.4f, 1.6f, 2);
}

void Splash(Track& track) {
    track.Add(Tone{.hz = 130, .toHz = 55, .envelope{0.01f, 0.02f, 0.35f}});
    track.Add(Noise{.hz = 900, .toHz = 2200, .level = 0.8f, .envelope{0.02f, 0.06f, 0.7f}, .q = 0.7f});
    track.Add(Noise{.at = 0.15f, .hz = 3200, .level = 0.3f, .envelope{0.15f, 0.05f, 1.3f}});
    for (int i = 0; i < 40; ++i) {
        const float at = track.Dice().Range(0.1f, 1.3f);
        // The level falls with the start time, from 0.325 at 0.1 s to 0.025 at 1.3 s. It stays
        // above zero only while the range of `at` ends before 1.4.
        Bubble(track, at, track.Dice().Range(300.0f, 1300.0f), 0.25f * (1.4f - at), 0.09f);
    }
    track.LowPass(7000);
}

void HydraulicLoop(Track& track) {
    track.Drone(196, 0.6f, {0.6f, 1, 0.45f, 0.5f, 0.2f, 0.15f});
    // Tuned 1.5 Hz above the drone before it, close enough for the two to beat against each other.
    track.Drone(197.5f, 0.15f, {0, 1, 0, 0.5f});
    track.Hiss(2100, 0.2f, 2);
    track.Hiss(150, 0.2f);
    track.Throb(44, 0.1f);
    track.LowPass(4000);
}

void WinchLoop(Track& track) {
    track.Drone(124, 0.4f, {1, 0.5f, 0.7f, 0.2f, 0.35f, 0.1f, 0.15f});
    track.Hiss(900, 0.12f, 3);
    track.Throb(4, 0.15f);
    constexpr int kTeeth = 22;
    for (int i = 0; i < kTeeth; ++i) {
        // The half step puts each strike in the middle of its slot, so the gap across the loop's
        // seam equals the others. In a loop of 2.2 s the strikes are 0.1 s apart, the first at
        // 0.05 s and the last at 2.15 s.
        track.Clang(track.Seconds() * (static_cast<float>(i) + 0.5f) / kTeeth, 640, 0.45f, 0.05f);
    }
    track.LowPass(4500);
}

void CraneMotorLoop(Track& track) {
    track.Drone(75, 0.7f, {1, 0.8f, 0.4f, 0.35f, 0.15f, 0.1f});
    track.Drone(463, 0.16f, {1, 0.3f});
    track.Hiss(330, 0.25f, 1.5f);
    track.Throb(12, 0.12f);
    track.LowPass(2500);
}

void Latch(Track& track) {
    track.Clang(0, 720, 0.6f, 0.07f);
    track.Clang(0.07f, 390, 1, 0.25f);
    // Starts with the second clang, so that the two are heard as one blow. Move them together.
    track.Add(Tone{.at = 0.07f, .hz = 150, .toHz = 90, .level = 0.6f, .envelope{0.002f, 0, 0.12f}});
}

void RainLoop(Track& track) {
    track.Hiss(3600, 0.5f, 0.6f);
    track.Hiss(700, 0.3f, 0.5f);
    for (int i = 0; i < 900; ++i) {
        const float at = track.Dice().Range(0.0f, track.Seconds());
        const float size = track.Dice().Value();
        // The cube makes most drops faint and a few loud: a `size` of 0.5 gives a level of about
        // 0.14, against 1.1 for a `size` of 1.
        Bubble(track, at, track.Dice().Range(1200.0f, 4200.0f), 1.1f * size * size * size, 0.014f);
    }
    track.Throb(2, 0.06f);
    track.LowPass(7500);
}

void Thunder(Track& track) {
    track.Add(Noise{.hz = 1400, .toHz = 200, .level = 0.7f, .envelope{0.01f, 0.05f, 1.1f}, .q = 0.6f});
    for (int roll = 0; roll < 14; ++roll) {
        // The random part stays below the step of 0.22 s, so the rolls keep their order. The last
        // one starts between 2.86 and 3.06 s, where the decay below has brought its level down to
        // about a fifth.
        const float at = 0.22f * static_cast<float>(roll) + track.Dice().Range(0.0f, 0.2f);
        const float level = track.Dice().Range(0.4f, 1.0f) * std::exp(-0.55f * at);
        const float hz = track.Dice().Range(70.0f, 190.0f);
        track.Add(Noise{.at = at, .hz = hz, .toHz = 50, .level = level, .envelope{0.05f, 0.08f, 2}});
    }
    track.Overdrive(2);
    track.LowPass(1800);
    track.Reverb(0.7f, 2.2f, 3);
}

}  // namespace Vrell::Content::Recipes
