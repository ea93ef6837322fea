/*
 * Simulates particles on the processor and draws each as a quad. Play, Pause and Stop only set
 * flags and counters, on this system and those below it; OnLateFrame then acts on them, first
 * moving and expiring the old particles and then emitting new ones. Particles are kept in world
 * space or in the object's space as worldSpace says, and emission, reading and drawing all convert
 * by that same flag.
 */
#include "engine/render/effects/ParticleSystem.h"

#include "engine/core/Service.h"
#include "engine/render/effects/Billboard.h"
#include "engine/render/effects/EffectSurfaces.h"
#include "engine/render/pipeline/DrawList.h"
#include "engine/scene/Time.h"

namespace Engine {
namespace {

/// Hands each system a stream of its own, apart from the one that the rules draw from.
struct ParticleSeeds {
    std::uint64_t next = 1;
};

void CopySystems(const SceneObject& original, SceneObject& copy) {
    copy.layer = original.layer;
    copy.GetTransform().SetLocalScale(original.GetTransform().LocalScale());
    for (const ParticleSystem* system : original.GetComponents<ParticleSystem>()) ParticleSystem::Add(copy, *system);
    for (const Transform* child : original.GetTransform().Children()) {
        // A duplicate may be parented to the very object it is copied from. It is then one of the
        // children walked here, and has to be passed over or it would be copied into itself.
        if (!child->Owner().IsActiveSelf() || &child->Owner() == &copy) continue;
        CopySystems(child->Owner(), copy.AddChild(child->Name(), child->LocalPosition(), child->LocalRotation()));
    }
}

}  // namespace

ParticleSystem& ParticleSystem::Add(SceneObject& object, const ParticleSettings& settings) {
    // Only the settings part is assigned, so a system copied from another takes over neither its
    // live particles nor its play state.
    return object.AddComponent<ParticleSystem>([&](ParticleSettings& system) { system = settings; });
}

ParticleSystem& ParticleSystem::Duplicate(Transform* parent, const Vec3& position, const Quat& rotation) const {
    SceneObject* copy = nullptr;
    Build([&] {
        copy = &SceneObject::Create(Name(), parent);
        copy->GetTransform().SetPositionAndRotation(position, rotation);
        CopySystems(Owner(), *copy);
    });
    return copy->Require<ParticleSystem>();
}

std::vector<ParticleSystem*> ParticleSystem::Family() const {
    return Owner().GetComponentsInChildren<ParticleSystem>();
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Family()) {
        // The pause is lifted first, because IsPlaying is false for a paused system. A system that
        // was paused with particles or emission left just goes on; one that is already emitting is
        // left alone; one that was stopped begins anew, even while its old particles live.
        const bool resumes = std::exchange(system->paused, false) && system->IsPlaying();
        if (!resumes && !system->emitting) system->Begin();
    }
}

void ParticleSystem::Pause() {
    for (ParticleSystem* system : Family()) system->paused = true;
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Family()) system->emitting = system->paused = false;
}

void ParticleSystem::Begin() {
    emitting = true;
    started = true;
    burstDue = true;
    elapsed = 0;
    owed = 0;
}

void ParticleSystem::Emit(int count) {
    // Particles beyond maxParticles are dropped, not put off until there is room.
    for (; count > 0 && std::ssize(particles) < maxParticles; --count) particles.push_back(NewParticle());
}

void ParticleSystem::OnEnable() {
    Drawable::OnEnable();
    random = Random(Service<ParticleSeeds>().next++);
    if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
    Drawable::OnDisable();
    particles.clear();
    emitting = paused = started = false;
}

void ParticleSystem::OnLateFrame() {
    // `started` outlasts the last particle, so that a system with nothing left still gets the one
    // pass that clears it and may destroy the object.
    if (paused || !(started || IsPlaying())) return;
    const float seconds = unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    // Moving comes before emitting, since EmitOverTime gives new particles their own part of this
    // frame's motion.
    Move(seconds);
    if (emitting) EmitOverTime(seconds);
    if (IsPlaying()) return;
    // Returning before `started` is cleared makes this system ask again each frame, until no
    // system below it is playing either.
    if (destroyWhenDone && std::ranges::any_of(Family(), &ParticleSystem::IsPlaying)) return;
    if (std::exchange(started, false) && destroyWhenDone) Owner().Destroy();
}

void ParticleSystem::Move(float seconds) {
    // The exponential makes drag independent of the frame rate: with a drag of 1, one step of a
    // second and two of half a second both keep about 37% of the speed.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity = particle.velocity * kept + acceleration * seconds;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitOverTime(float seconds) {
    const Vec3 position = GetTransform().Position();
    // The burst waits for the frame's end, so that it finds the object where its maker has put it.
    if (std::exchange(burstDue, false)) {
        lastPosition = position;
        if (emissionEnabled) Emit(burst);
    }
    if (emissionEnabled) owed += rate * seconds;
    // Taken after the burst, so that only the particles owed by the rate are spread out below. At
    // a rate of 10 and steps of 0.25 s, the first step owes 2.5, emits 2 and keeps 0.5; the next
    // owes 3 and emits 3. The whole part is taken off even when the system is full, so no backlog
    // builds up.
    const std::size_t before = particles.size();
    Emit(static_cast<int>(owed));
    owed -= std::floor(owed);
    // Spread over the frame, so that a fast emitter leaves a trail and not a row of clumps.
    for (std::size_t i = before; i < particles.size(); ++i) {
        // The share of the frame for which the particle has already been under way: at 0.25 it has
        // flown for a quarter of the frame, and starts a quarter of the way back towards where the
        // object was.
        const float earlier = random.Value();
        particles[i].position += particles[i].velocity * (earlier * seconds);
        if (worldSpace) particles[i].position += (lastPosition - position) * earlier;
    }
    lastPosition = position;
    elapsed += seconds;
    if (!loop && elapsed >= duration) emitting = false;
}

ParticleSystem::Particle ParticleSystem::NewParticle() {
    const auto within = [this](const Vec2& range) { return random.Range(range.x, range.y); };
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap of the
    // sphere instead of crowding them round the axis. A spread of 60 gives 0.5 to 1, and 180 gives
    // -1 to 1. The max below keeps rounding from putting a negative number under the root.
    const float ahead = random.Range(std::cos(glm::radians(spread)), 1.0f);
    const float turn = random.Range(0.0f, 2 * kPi);
    const Vec3 direction(Vec2(std::cos(turn), std::sin(turn)) * std::sqrt(std::max(1 - ahead * ahead, 0.0f)), ahead);
    Particle particle{.position = (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * box,
                      .velocity = direction * within(speed),
                      .tint = palette.empty() ? kWhite : random.Pick(palette),
                      .lifetime = within(lifetime),
                      .size = within(size),
                      .angle = spin > 0 ? random.Range(0.0f, 360.0f) : 0,
                      .spin = random.Range(-spin, spin)};
    if (worldSpace) {
        particle.position = GetTransform().PointToWorld(particle.position);
        particle.velocity = GetTransform().DirectionToWorld(particle.velocity);
    }
    return particle;
}

Vec3 ParticleSystem::WorldPositionOf(const Particle& particle) const {
    return worldSpace ? particle.position : GetTransform().PointToWorld(particle.position);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
    const float lived = InverseLerp(0, particle.lifetime, particle.age);
    const Color color = Lerp(startColor, endColor, lived) * particle.tint;
    // With a fadeIn of 0.1, a particle 0.05 through its life has half its alpha. A fadeIn of 0
    // never takes this branch, so it is not divided by.
    return lived < fadeIn ? color.WithAlpha(color.a * lived / fadeIn) : color;
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    return particle.size * Lerp(1.0f, growth, InverseLerp(0, particle.lifetime, particle.age));
}

void ParticleSystem::Submit(DrawList& list) {
    if (list.IsForShadows() || particles.empty()) return;
    const Surface& surface = material ? *material : Service<EffectSurfaces>().OfParticles(look, additive);
    const Color light = lit ? list.daylight : kWhite;
    const Mat4 toWorld = worldSpace ? Mat4(1) : GetTransform().Matrix();
    // The length of the matrix's Y axis stands for the scale of the whole object.
    const float scale = glm::length(Vec3(toWorld[1]));
    for (const Particle& particle : particles) {
        const Vec3 centre = WorldPositionOf(particle);
        const float radius = SizeOf(particle) * scale / 2;
        Vec3 right;
        Vec3 up;
        if (stretch > 0) {
            const Vec3 velocity = toWorld * Vec4(particle.velocity, 0);
            // Half the way covered plus the radius, as this is a half extent: at a speed of 10, a
            // stretch of 0.1 and a radius of 0.05, the streak is 1.1 long and 0.1 wide.
            up = velocity * (stretch / 2) + Normalized(velocity) * radius;
            right = Normalized(glm::cross(list.TowardsEye(centre), velocity)) * radius;
        } else {
            const float angle = glm::radians(particle.angle);
            right = (list.Right() * std::cos(angle) + list.Up() * std::sin(angle)) * radius;
            up = (list.Up() * std::cos(angle) - list.Right() * std::sin(angle)) * radius;
            // Shrinking the height by a cosine that runs faster than the spin looks like a turn
            // about a second axis. The square is edge-on at about 53 degrees, and flipped beyond
            // that.
            if (look == Look::Square) up *= std::cos(angle * 1.7f);
        }
        const Color color = ColorOf(particle) * light;
        if (color.a > 0) list.AddQuad(surface, Billboard(centre, right, up, color));
    }
}

}  // namespace Engine
