#pragma once

#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace Engine {

/// How a particle system emits, and what its particles do. A `Vec2` is a range that each particle draws from.
struct ParticleSettings {
    enum class Look { SoftDot, Puff, Square };

    bool playOnEnable = true;
    bool loop = true;
    float duration = 1;            ///< Seconds of emission, unless it loops.
    bool destroyWhenDone = false;  ///< Destroys the object once emission has ended and the last particle is gone.
    bool unscaledTime = false;     ///< Keeps moving while the game is paused.

    float rate = 10;  ///< Particles a second.
    int burst = 0;    ///< Particles at the moment it is played.
    int maxParticles = 500;
    Vec3 box;                ///< Particles start anywhere in a box of this size about the object,
    float spread = 15;       ///< and leave within this angle of its +Z; 180 for all directions.
    bool worldSpace = true;  ///< Otherwise they move with the object.

    Vec2 lifetime{1, 1};
    Vec2 speed{1, 1};
    Vec3 acceleration;  ///< In the space that the particles move in: gravity, lift or wind.
    float drag = 0;     ///< The rate per second at which speed is lost.
    Vec2 size{0.5f, 0.5f};
    float growth = 1;   ///< The size at the end of a life, as a multiple of the first.
    float spin = 0;     ///< At most this many degrees a second, either way.
    float stretch = 0;  ///< Above 0, a streak as long as the way covered in this many seconds.

    Color startColor;
    Color endColor{1, 1, 1, 0};
    std::vector<Color> palette;          ///< Each particle is tinted by one of these.
    float fadeIn = 0.1f;                 ///< The share of a life that it takes to appear.
    Look look = Look::SoftDot;           ///< Squares tumble as they spin, like confetti.
    bool additive = false;               ///< For fire and sparks.
    bool lit = false;                    ///< Darkens at night, as smoke and rain do.
    std::shared_ptr<Material> material;  ///< Takes the place of the look and the blending.
};

/// Smoke, flames, sparks, rain, confetti. Each command also goes to the systems on the object's descendants.
class ParticleSystem : public Drawable, public ParticleSettings {
public:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        Color tint;
        float age = 0;
        float lifetime = 0;
        float size = 0;
        float angle = 0;
        float spin = 0;
    };

    bool emissionEnabled = true;

    static ParticleSystem& Add(SceneObject& object, const ParticleSettings& settings);

    /// Starts emitting, or goes on after a pause. On an inactive object it starts when that becomes active.
    void Play();
    void Pause();
    /// Ends the emission, and lets the particles live out their lives.
    void Stop();

    /// Not paused, and either emitting or with particles left.
    bool IsPlaying() const { return !paused && (emitting || !particles.empty()); }
    bool IsEmitting() const { return !paused && emitting; }
    const std::vector<Particle>& Particles() const { return particles; }
    Vec3 WorldPositionOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;
    float SizeOf(const Particle& particle) const;

    /// A new object with systems set like this one and those below it.
    ParticleSystem& Duplicate(Transform* parent, const Vec3& position, const Quat& rotation) const;

    void Submit(DrawList& list) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    std::vector<ParticleSystem*> Family() const;
    void Begin();
    /// Adds particles to this system alone.
    void Emit(int count);
    void EmitOverTime(float seconds);
    void Move(float seconds);
    Particle NewParticle();

    std::vector<Particle> particles;
    Random random;
    Vec3 lastPosition;
    float elapsed = 0;
    float owed = 0;  ///< The fraction of a particle that the rate has left over.
    bool emitting = false;
    bool paused = false;
    bool started = false;  ///< From a play until the end of its last particle.
    bool burstDue = false;
};

}  // namespace Engine
