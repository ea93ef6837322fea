/*
 * Turns the name of a sound into a clip and keeps that clip for later requests. A request looks in
 * a shared cache first, and only on a miss picks the recipe, length and peak that belong to the
 * sound. The clip is handed a function that fills its samples: for effects, this runs a recipe on
 * a fresh mono track, finishes it and copies it out, while the music pieces write their stereo
 * samples themselves. Lengths matter beyond taste, as several loops only close without a seam, or
 * keep time, at the length given here.
 */
#include "content/sounds/Sounds.h"

#include <map>

#include "content/sounds/Recipes.h"
#include "engine/core/Service.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

using ClipPointer = std::shared_ptr<AudioClip>;
using Recipe = void (*)(Track&);

// A type of its own rather than a plain map, so that `Service` is asked for exactly this cache.
struct ClipCache : std::map<Sound, ClipPointer> {};

// Wraps a recipe in a generator. The generator holds copies of the recipe, peak and loop flag, so
// it can run after this function has returned.
ClipPointer Mono(const char* name, Recipe recipe, float seconds, float peak, bool loops) {
    return std::make_shared<AudioClip>(name, seconds, [=](std::span<float> samples) {
        // Takes its size from the clip's buffer, not from `seconds`, so the copy at the end always
        // fits.
        Track track(samples.size(), loops);
        recipe(track);
        // Comes after the recipe because it sets the final peak. Levels within a recipe therefore
        // only matter in relation to each other, and the loudness of a sound is changed in `Make`.
        track.Finish(peak);
        std::ranges::copy(track.Samples(), samples.begin());
    });
}

ClipPointer Once(const char* name, Recipe recipe, float seconds, float peak) {
    return Mono(name, recipe, seconds, peak, false);
}

ClipPointer Looping(const char* name, Recipe recipe, float seconds, float peak) {
    return Mono(name, recipe, seconds, peak, true);
}

ClipPointer Music(const char* name, AudioClip::Generator piece, float beatsPerMinute) {
    // Bars times four beats times 60 seconds, divided by the tempo: 3840 / 84 makes 45.7 s, and
    // 3840 / 108 makes 35.6 s. The division is in floating point, so no part of a beat is lost.
    // The 2 is for the two channels that the pieces fill.
    return std::make_shared<AudioClip>(name, Recipes::kMusicBars * 4 * 60 / beatsPerMinute, std::move(piece), 2);
}

// The numbers are the length in seconds and the peak, or the tempo for music. There is no default
// case, so a compiler that warns about unhandled enumerators can point out a sound that was added
// without a recipe.
ClipPointer Make(Sound sound) {
    switch (sound) {
        case Sound::Click: return Once("Click", Recipes::Click, 0.1f, 0.3f);
        case Sound::Hover: return Once("Hover", Recipes::Hover, 0.07f, 0.08f);
        case Sound::Toggle: return Once("Toggle", Recipes::Toggle, 0.15f, 0.28f);
        case Sound::Back: return Once("Back", Recipes::Back, 0.16f, 0.28f);
        case Sound::Swipe: return Once("Swipe", Recipes::Swipe, 0.55f, 0.25f);
        case Sound::Dialog: return Once("Dialog", Recipes::Dialog, 0.55f, 0.28f);
        case Sound::Error: return Once("Error", Recipes::Error, 0.45f, 0.25f);
        case Sound::Coin: return Once("Coin", Recipes::Coin, 0.55f, 0.28f);
        case Sound::Purchase: return Once("Purchase", Recipes::Purchase, 1.2f, 0.4f);
        case Sound::Star: return Once("Star", Recipes::Star, 1, 0.4f);
        case Sound::Shutter: return Once("Shutter", Recipes::Shutter, 0.2f, 0.4f);
        // At 1000 revs a minute and three firings a turn, 1.92 s holds 96 firings, or 16 full
        // rounds of six cylinders. Another length could break the pattern at the seam. Both engine
        // loops share it so that they stay in step when faded into each other.
        case Sound::EngineIdleLoop: return Looping("EngineIdleLoop", Recipes::EngineIdleLoop, 1.92f, 0.4f);
        case Sound::EngineLoadLoop: return Looping("EngineLoadLoop", Recipes::EngineLoadLoop, 1.92f, 0.45f);
        case Sound::Starter: return Once("Starter", Recipes::Starter, 1.8f, 0.5f);
        case Sound::EngineStop: return Once("EngineStop", Recipes::EngineStop, 1.4f, 0.4f);
        case Sound::AirBrake: return Once("AirBrake", Recipes::AirBrake, 0.95f, 0.3f);
        case Sound::SkidLoop: return Looping("SkidLoop", Recipes::SkidLoop, 2, 0.3f);
        case Sound::IndicatorLoop: return Looping("IndicatorLoop", Recipes::IndicatorLoop, 1, 0.22f);
        case Sound::Horn: return Once("Horn", Recipes::Horn, 1.1f, 0.55f);
        case Sound::ReverseBeeperLoop: return Looping("ReverseBeeperLoop", Recipes::ReverseBeeperLoop, 1, 0.12f);
        // `WiperLoop` places its two strokes and knocks at fixed times within 1.2 s, so the recipe
        // and this length have to change together.
        case Sound::WiperLoop: return Looping("WiperLoop", Recipes::WiperLoop, 1.2f, 0.15f);
        case Sound::BoostLoop: return Looping("BoostLoop", Recipes::BoostLoop, 2, 0.4f);
        case Sound::Coupling: return Once("Coupling", Recipes::Coupling, 1, 0.65f);
        case Sound::GearChange: return Once("GearChange", Recipes::GearChange, 0.3f, 0.25f);
        case Sound::LightImpact: return Once("LightImpact", Recipes::LightImpact, 0.35f, 0.55f);
        case Sound::HeavyImpact: return Once("HeavyImpact", Recipes::HeavyImpact, 1.1f, 0.75f);
        case Sound::Explosion: return Once("Explosion", Recipes::Explosion, 3, 0.85f);
        case Sound::Splash: return Once("Splash", Recipes::Splash, 1.7f, 0.6f);
        case Sound::HydraulicLoop: return Looping("HydraulicLoop", Recipes::HydraulicLoop, 2, 0.22f);
        case Sound::WinchLoop: return Looping("WinchLoop", Recipes::WinchLoop, 2, 0.28f);
        case Sound::CraneMotorLoop: return Looping("CraneMotorLoop", Recipes::CraneMotorLoop, 2, 0.28f);
        case Sound::Latch: return Once("Latch", Recipes::Latch, 0.4f, 0.5f);
        case Sound::RainLoop: return Looping("RainLoop", Recipes::RainLoop, 6, 0.3f);
        case Sound::Thunder: return Once("Thunder", Recipes::Thunder, 5.5f, 0.75f);
        case Sound::Checkpoint: return Once("Checkpoint", Recipes::Checkpoint, 0.9f, 0.4f);
        case Sound::Success: return Once("Success", Recipes::Success, 2.3f, 0.55f);
        case Sound::Failure: return Once("Failure", Recipes::Failure, 2.1f, 0.45f);
        case Sound::Pickup: return Once("Pickup", Recipes::Pickup, 0.7f, 0.38f);
        case Sound::Violation: return Once("Violation", Recipes::Violation, 0.72f, 0.22f);
        case Sound::MenuMusic: return Music("MenuMusic", Recipes::MenuMusic, 84);
        case Sound::DrivingMusic: return Music("DrivingMusic", Recipes::DrivingMusic, 108);
        // `Count` is no sound, and asking for it yields null.
        case Sound::Count: break;
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<AudioClip> Clip(Sound sound) {
    // The index operator adds a null pointer for a sound that is new to the map, which is how the
    // next line knows that the clip is still to be made. The reference lets the result be stored
    // without a second lookup.
    ClipPointer& clip = Service<ClipCache>()[sound];
    if (!clip) clip = Make(sound);
    return clip;
}

}  // namespace Vrell::Content
