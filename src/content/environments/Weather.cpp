/*
 * Builds the object that changes the sky, sun, rain and thunder. `BuildWeather` gives a
 * `SkyboxChanger` its skies, animators and feedback, and wires the event of each sky to `Daytime`.
 * `Daytime` takes the sun and the day sky from an environment as it is loaded, and keeps the
 * targets of the lightning in step with the light of the hour. `Rain` turns one number, its
 * strength, into streaks, sound and overcast, and the two fades of its animator move that number.
 */
#include "content/environments/Weather.h"

#include "content/screens/RainDrops.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/SoundFeedback.h"
#include "engine/motion/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/Scenes.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/feedback/PassengerMsgsController.h"
#include "game/utility/Layers.h"
#include "game/vehicles/LightController.h"
#include "game/world/sky/SkyFeedbacks.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

constexpr float kRainFadeSeconds = 6;
// The rate at full strength. A streak lives for a second at most, so about 1700 are in the air at
// once, which stays under the cap of 1800 set in `AddRain`.
constexpr float kStreaksPerSecond = 1700;

// Degrees above the horizon.
constexpr float kEveningSunHeight = 15;
constexpr float kMoonHeight = 32;

/// Fits the times of day to the environment, and lights it up for lightning.
class Daytime : public Component {
public:
    // None of the three is checked for null: they must be set before an environment is loaded or a
    // sky is shown.
    Ref<SkyboxChanger> changer;
    Ref<EnvironmentLightingFeedback> flash;
    Ref<EnvironmentLightingFeedback> afterFlash;

    /// By day the light of the sky is the environment's own; later it is the changer's colour.
    void ShowDay() { Show(daySun.x, AmbientMode::Sky); }
    void ShowEvening() { Show(kEveningSunHeight, AmbientMode::Flat); }
    void ShowNight() { Show(kMoonHeight, AmbientMode::Flat); }

protected:
    void OnCreate() override { Scenes::loaded.Subscribe(this, &Daytime::Adopt); }

private:
    // Looks among the root objects of the newly loaded scene for one with `SceneLighting` and a
    // `Light` at or below it. If there is none, the earlier sun and sky stay; if there are
    // several, the last one wins.
    void Adopt(const Scene* scene, LoadMode mode) {
        if (mode != LoadMode::Additive) return;
        for (const SceneObject* root : RootObjects()) {
            const auto* lighting = &root->GetScene() == scene ? root->GetComponent<SceneLighting>() : nullptr;
            Light* sun = lighting ? root->GetComponentInChildren<Light>() : nullptr;
            if (!sun) continue;
            changer->DaySkybox.mySkybox = lighting->sky;
            changer->directionalLight = sun;
            daySun = sun->GetTransform().EulerAngles();
        }
    }

    // Keeps the compass direction of the environment's own sun and changes its height alone, so
    // shadows still fall along the same line. Without a sun the ambient light is set all the same.
    void Show(float sunHeight, AmbientMode ambient) const {
        if (const Light* sun = changer->directionalLight)
            sun->GetTransform().SetRotation(Euler(sunHeight, daySun.y, 0));
        SceneLighting& lighting = SceneLighting::Current();
        lighting.ambientMode = flash->targetAmbientMode = afterFlash->targetAmbientMode = ambient;
        // Reads the ambient colour as it is now, so that has to be in place before this runs. The
        // flash goes to 1.5 times the colour, and the after-flash returns to it.
        afterFlash->targetAmbientLight = lighting.ambientLight;
        flash->targetAmbientLight = lighting.ambientLight.Shaded(1.5f);
    }

    // The angles of the sun as the environment set it: x is its height, y its compass direction.
    // Zero until `Adopt` finds a sun.
    Vec3 daySun;
};

/// Streaks that fall only where the camera is about to look, with their sound and the grey of the sky.
class Rain : public Component {
public:
    Ref<ParticleSystem> streaks;
    Ref<AudioSource> patter;

    float Strength() const { return strength; }

    // The rate goes with the square of the strength, so a drizzle stays thin: at 0.5 there are 425
    // streaks a second, a quarter of the full 1700, while the sound is at half volume.
    void SetStrength(float value) {
        strength = value;
        SceneLighting::Current().overcast = strength;
        streaks->rate = kStreaksPerSecond * strength * strength;
        patter->volume = strength;
        patter->SetPlaying(strength > 0);
    }

protected:
    void OnFrame() override {
        const Camera* camera = strength > 0 ? Camera::Main() : nullptr;
        if (!camera) return;
        const Transform& eye = camera->GetTransform();
        const CarController* truck = PlayerVehicles::Active();
        // Shifts the rain by the way the truck covers in 0.45 seconds, 9 metres at 20 metres a
        // second, so that it does not drive out from under the streaks while they fall.
        const Vec3 lead = truck ? Flat(truck->Body().Velocity()) * 0.45f : Vec3();
        GetTransform().SetPosition(eye.Position() + eye.Forward() * 14.0f + kUp * 12.0f + lead);
    }

private:
    float strength = 0;
};

Rain& AddRain(SceneObject& parent) {
    SceneObject& object = parent.AddChild("Rain", {}, Euler(82, 60, 0));
    object.layer = Layers::kHiddenFromMinimap;
    constexpr Color kStreak = Color::Hex(0xEAF2FF, 0.6f);
    auto& rain = object.AddComponent<Rain>();
    rain.streaks = ParticleSystem::Add(object, {.rate = 0,
                                                .maxParticles = 1800,
                                                .box = {34, 34, 2},
                                                .spread = 1.5f,
                                                .lifetime = {0.9f, 1},
                                                .speed = {19, 24},
                                                .size = {0.035f, 0.055f},
                                                .stretch = 0.05f,
                                                .startColor = kStreak,
                                                .endColor = kStreak,
                                                .lit = true});
    rain.patter = object.AddComponent<AudioSource>();
    rain.patter->clip = Clip(Sound::RainLoop);
    rain.patter->loop = true;
    return rain;
}

void AdviseWipers() {
    const LightController* cab = SkyboxChanger::GetPlayerLightController();
    if (cab && !cab->onOffWiper) SkyboxChanger::instance->showWiperMsg();
}

// The states refer to `rain` by reference, which holds because the animator sits on the same
// object.
Animator& AnimateRain(Rain& rain) {
    auto& animator = rain.Owner().AddComponent<Animator>();
    // Shared by both fades: entering one stores the strength of that moment, and its pose starts
    // from there. Rain stopped at 0.5 thus sinks from 0.5 to 0, with no jump up to 1 first.
    const auto before = std::make_shared<float>(0);
    const auto addFade = [&](const char* name, float goal, const char* next) {
        animator.AddState({.name = name,
                           .seconds = kRainFadeSeconds,
                           .pose = [&rain, before, goal](float t) { rain.SetStrength(Lerp(*before, goal, t)); },
                           .onEnter = [&rain, before] { *before = rain.Strength(); },
                           .next = next});
    };
    addFade(SkyboxChanger::kRainStarts, 1, "Pouring");
    addFade(SkyboxChanger::kRainStops, 0, "");
    // Has no pose, so the strength stays where the fade left it. The advice about wipers comes
    // here, once the rain is at its full strength.
    animator.AddState({.name = "Pouring", .onEnter = AdviseWipers});
    return animator;
}

// Also fills in `flash` and `afterFlash`, which `Daytime::Show` writes to. The sound waits half a
// second, so the light comes before the thunder.
FeedbackPlayer& AddThunder(Daytime& daytime) {
    auto& thunder = daytime.Owner().AddChild("Thunder").AddComponent<FeedbackPlayer>();
    daytime.flash = thunder.Add<EnvironmentLightingFeedback>();
    daytime.flash->targetAmbientIntensity = 1.9f;
    daytime.afterFlash = thunder.Add<EnvironmentLightingFeedback>();
    daytime.afterFlash->Mode = EnvironmentLightingFeedback::Modes::OverTime;
    daytime.afterFlash->duration = 0.35f;
    auto& roll = thunder.Add<SoundFeedback>();
    roll.clip = Clip(Sound::Thunder);
    roll.volume = 0.6f;
    roll.delay = 0.5f;
    return thunder;
}

}  // namespace

void BuildWeather() {
    SceneObject& root = SceneObject::Create("Weather");
    root.AddComponent<PassengerMsgsController>();
    auto& changer = root.AddComponent<SkyboxChanger>();
    auto& daytime = root.AddComponent<Daytime>();
    daytime.changer = changer;

    // Each assignment replaces a whole entry, so the events are wired after it. The day sky given
    // here serves until `Adopt` puts the environment's own in its place.
    changer.DaySkybox = {SkyMaterial::Day(), Color::Hex(0x9AA6B8)};
    changer.EveningSkybox = {SkyMaterial::Evening(), Color::Hex(0x8F8190)};
    changer.NightSkybox = {SkyMaterial::Night(), Color::Hex(0x46516C)};
    changer.DaySkybox.myEvent.Wire(&daytime, &Daytime::ShowDay);
    changer.EveningSkybox.myEvent.Wire(&daytime, &Daytime::ShowEvening);
    changer.NightSkybox.myEvent.Wire(&daytime, &Daytime::ShowNight);

    changer.rainAnimator = AnimateRain(AddRain(root));
    changer.thunderFeedBack = AddThunder(daytime);
    changer.rainDropsAnimator = BuildRainDrops();
}

}  // namespace Vrell::Content
