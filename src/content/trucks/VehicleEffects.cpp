/*
 * Builds the particles, sounds and ground patch that a vehicle carries or leaves behind. The
 * rising effects go through Rising and take their settings from SmokeOf or BurstOf, or fill in
 * their own, and each caller overrides what differs. Smoke and Flame come back as inactive
 * objects, and BoostFlame and SpeedLines as systems that do not play on enable, so the caller
 * decides when they run. Exhaust instead adds a component that opens and shuts its emission each
 * frame. Explosion and Splash are templates whose functions hang the effects and the sound on the
 * object they are given.
 */
#include "content/trucks/VehicleEffects.h"

#include "content/props/MeshBuilder.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/vehicle/CarController.h"

using namespace Engine;

namespace Vrell::Content::Effects {
namespace {

using Look = ParticleSettings::Look;

constexpr Color kFireCore = Color::Hex(0xFFD257);
// Alpha 0, so particles that end in this colour fade out instead of vanishing. Flame raises it to
// 0.35.
constexpr Color kFireEdge = Color::Hex(0xE5330A, 0);

/// Lets the particles on its object out only while the engine works hard.
class ExhaustValve : public Component {
public:
    // Both must be set before the first frame, because OnFrame uses them without a check. Exhaust
    // sets them right after adding the component.
    Ref<CarController> car;
    Ref<ParticleSystem> fumes;

protected:
    // Both conditions must hold: a load of 0.6 at a speed of 30 lets fumes out, but the same load
    // at 45 does not, nor does a load of exactly 0.5.
    void OnFrame() override { fumes->emissionEnabled = car->EngineLoad() > 0.5f && car->Speed() < 45; }
};

/// Rattles the view as it appears.
class Blast : public Component {
protected:
    // Explosion makes its template from this component, so the shake belongs to the blast and its
    // spawner needs no call for it.
    void OnCreate() override { CameraBrain::Shake(2.2f, 0.9f); }
};

/// Particles leave along their object's +Z, which this points at the sky.
ParticleSystem& Rising(SceneObject& parent, std::string name, const Vec3& position, const ParticleSettings& settings) {
    // A turn of -90 degrees about X takes +Z to +Y. The emission box turns too: its x and y lie
    // level and its z becomes height, so Splash's {3.5, 3.5, 0} is a flat square.
    return ParticleSystem::Add(parent.AddChild(std::move(name), position, Euler(-90, 0, 0)), settings);
}

// Box and puffs scale with `size`: 1.1 gives puffs of 0.88 to 1.32. Rate, speed and lifetime do
// not, so a small source may need its own, as in Exhaust.
ParticleSettings SmokeOf(const Color& color, float size) {
    // At 14 a second and at most 2.4 seconds of life, about 34 puffs are alive at once.
    return {.rate = 14,
            .box = Vec3{size / 2},
            .spread = 22,
            .lifetime = {1.6f, 2.4f},
            .speed = {2.2f, 3.2f},
            .acceleration = {0.4f, 0.5f, 0},
            .size = {size * 0.8f, size * 1.2f},
            .growth = 3.2f,
            .spin = 50,
            .startColor = color,
            .endColor = color.Shaded(1.6f).WithAlpha(0),
            .look = Look::Puff,
            .lit = true};
}

// With a rate of 0 and no loop, the burst is all that comes out, and no fade-in lets it show at
// full strength from the start. Lifetime, spread and colours are left for the caller to set.
ParticleSettings BurstOf(int count, const Vec2& speed, const Vec2& size) {
    return {.loop = false, .duration = 0.1f, .rate = 0, .burst = count, .speed = speed, .size = size, .fadeIn = 0};
}

// The flag ties the sound to the object being enabled, so the templates need no play call.
void PlayAtOnce(SceneObject& object, Sound sound) {
    auto& source = object.AddComponent<AudioSource>();
    source.clip = Clip(sound);
    source.playOnEnable = true;
}

std::shared_ptr<Material> MakeShadeMaterial() {
    const auto texture = Texture::Painted(32, 64, [](Vec2 uv) {
        // 0 at the borders and 1 in the middle, on each axis. The shade is at full strength from
        // 27.5% of the width inwards, but already from 12.5% of the length, as 0.55 and 0.25 are
        // halved by the doubling of uv.
        const Vec2 inside = 1.0f - glm::abs(uv * 2.0f - 1.0f);
        return kWhite.WithAlpha(glm::smoothstep(0.0f, 0.55f, inside.x) * glm::smoothstep(0.0f, 0.25f, inside.y));
    });
    texture->wrap = Texture::Wrap::Clamp;
    // The white texture gives only the shape, through its alpha; the colour makes it black and
    // limits the darkening to 0.6.
    return Material::Make({.color = kBlack.WithAlpha(0.6f),
                           .texture = texture,
                           .unlit = true,
                           .blending = Blending::Transparent,
                           .decal = true});
}

}  // namespace

// The caller gets the object rather than the particle system, and starts the smoke by making it
// active.
SceneObject& Smoke(SceneObject& parent, const Vec3& position) {
    SceneObject& smoke = Rising(parent, "Smoke", position, SmokeOf(Color::Hex(0x2E3033, 0.9f), 1.1f)).Owner();
    smoke.SetActive(false);
    return smoke;
}

SceneObject& Flame(SceneObject& parent, const Vec3& position) {
    // With worldSpace off the particles move along with the mount, so the flame stays on a moving
    // vehicle instead of trailing behind it.
    const ParticleSettings settings{.rate = 45,
                                    .box = {0.5f, 0.5f, 0.1f},
                                    .spread = 10,
                                    .worldSpace = false,
                                    .lifetime = {0.4f, 0.75f},
                                    .speed = {2.2f, 4.2f},
                                    .size = {1.1f, 1.6f},
                                    .growth = 0.35f,
                                    .spin = 120,
                                    .startColor = kFireCore,
                                    .endColor = kFireEdge.WithAlpha(0.35f),
                                    .look = Look::Puff};
    SceneObject& flame = Rising(parent, "Flame", position, settings).Owner();
    flame.SetActive(false);
    return flame;
}

Template Explosion() {
    return Template::Of<Blast>("Explosion", [](Blast& blast) {
        const Vec3 centre{0, 1.8f, 1};
        ParticleSettings fireball = BurstOf(36, {3, 10}, {1.8f, 3});
        fireball.spread = 110;
        fireball.lifetime = {0.5f, 1};
        // Drag brakes the puffs soon after the burst, so the ball swells in place rather than
        // flying apart.
        fireball.drag = 3;
        fireball.growth = 1.8f;
        fireball.startColor = kFireCore;
        fireball.endColor = kFireEdge;
        fireball.look = Look::Puff;
        Rising(blast.Owner(), "Fireball", centre, fireball);

        ParticleSettings sparks = BurstOf(60, {8, 18}, {0.1f, 0.2f});
        sparks.spread = 80;
        sparks.lifetime = {0.7f, 1.4f};
        // Pulls the sparks into arcs: one that leaves straight up at 8 turns after 0.67 seconds,
        // while one at 18 would need 1.5 and fades before that.
        sparks.acceleration = {0, -12, 0};
        sparks.stretch = 0.05f;
        sparks.startColor = kFireCore;
        sparks.endColor = kFireEdge;
        sparks.additive = true;
        Rising(blast.Owner(), "Sparks", centre, sparks);

        // Unlike the two bursts this keeps emitting, and nothing here destroys the object, so its
        // lifetime decides how long the smoke rises.
        Rising(blast.Owner(), "Column", centre + kUp, SmokeOf(Color::Hex(0x232427, 0.8f), 1.6f));
        PlayAtOnce(blast.Owner(), Sound::Explosion);
    });
}

Template Splash() {
    return Template::Of<SceneObject>("Splash", [](SceneObject& splash) {
        ParticleSettings spray = BurstOf(90, {4, 11}, {0.5f, 1.3f});
        spray.box = {3.5f, 3.5f, 0};
        spray.spread = 35;
        spray.lifetime = {0.8f, 1.5f};
        // A drop that leaves straight up at 11 peaks after about 0.9 seconds, some 5 metres up,
        // and falls for the rest of its life.
        spray.acceleration = {0, -12, 0};
        spray.growth = 1.8f;
        spray.startColor = Color::Hex(0xEAF6FF, 0.9f);
        spray.look = Look::Puff;
        spray.lit = true;
        Rising(splash, "Spray", {}, spray);
        PlayAtOnce(splash, Sound::Splash);
        // The spray is gone after about 1.6 seconds, its 0.1 of burst and at most 1.5 of life; the
        // remaining time is for the sound.
        splash.Destroy(3);
    });
}

// Call it once for each tip, as every call adds a particle system and a valve of its own.
void Exhaust(CarController& car, const Vec3& tip) {
    ParticleSettings settings = SmokeOf(Color::Hex(0x4A4D52, 0.28f), 0.3f);
    settings.lifetime = {0.6f, 1};
    settings.growth = 4;
    ParticleSystem& fumes = Rising(car.Owner(), "Exhaust", tip, settings);
    auto& valve = fumes.Owner().AddComponent<ExhaustValve>();
    valve.car = car;
    valve.fumes = fumes;
}

MeshRenderer& GroundShade(SceneObject& root, const ModelBox& bounds) {
    MeshBuilder patch;
    // The material is cached under this name and shared by all patches, so a change to it would
    // show under every vehicle.
    patch.Use(Resources::Cached("Materials/Ground shade", MakeShadeMaterial));
    // Raised 0.06 so that it does not flicker against the ground. It reaches 1.1 past each side
    // and 0.8 past each end, which puts most of the soft edge outside the body: under a width of
    // 2.5 the patch is 4.7 wide and at full strength from about 0.2 inside the flank.
    patch.Quad({0, 0.06f, bounds.centre.z}, {bounds.size.x + 2.2f, bounds.size.z + 1.6f}, kUp);
    return patch.AddTo(root, "Ground shade");
}

ParticleSystem& BoostFlame(SceneObject& parent) {
    // Negative speeds send the particles along -Z without turning the object. The jet is between 9
    // * 0.16 = 1.4 and 13 * 0.24 = 3.1 long, and in local space it keeps that length at any
    // driving speed.
    return ParticleSystem::Add(parent.AddChild("Boost flame"), {.playOnEnable = false,
                                                                .rate = 220,
                                                                .spread = 5,
                                                                .worldSpace = false,
                                                                .lifetime = {0.16f, 0.24f},
                                                                .speed = {-13, -9},
                                                                .size = {0.7f, 1},
                                                                .growth = 0.3f,
                                                                .startColor = Color::Hex(0x2F7BFF, 0.7f),
                                                                .endColor = Color::Hex(0xFF6A10, 0.5f),
                                                                .additive = true});
}

ParticleSystem& SpeedLines(SceneObject& parent) {
    // The emitter sits 16 ahead and is turned round to face the parent. A streak covers 40 * 0.28
    // = 11.2 to 48 * 0.3 = 14.4 of that distance, so speed, lifetime and offset have to be changed
    // together.
    return ParticleSystem::Add(parent.AddChild("Speed lines", {0, 0, 16}, Euler(0, 180, 0)),
                               {.playOnEnable = false,
                                .rate = 110,
                                .box = {22, 12, 2},
                                .spread = 0,
                                .worldSpace = false,
                                .lifetime = {0.28f, 0.3f},
                                .speed = {40, 48},
                                .size = {0.07f, 0.11f},
                                .stretch = 0.06f,
                                .startColor = kWhite.WithAlpha(0.5f),
                                .endColor = kWhite.WithAlpha(0.3f),
                                .fadeIn = 0.4f});
}

}  // namespace Vrell::Content::Effects
