/*
 * Each Play makes a child object with a label of its own, which OnFrame ages and poses until
 * `lifetime` ends it. Only the references and ages are kept here, so a label destroyed from
 * elsewhere drops out of the list at the next frame.
 */
#include "engine/ui/text/ParticleText.h"

#include "engine/motion/Ease.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/WorldText.h"

namespace Engine {
namespace {

// Shares of the lifetime.
constexpr float kPopEnd = 0.25f;
constexpr float kFadeStart = 0.6f;

}  // namespace

void ParticleText::Play() {
    if (!IsLive()) return;
    SceneObject& object = Owner().AddChild("Words");
    Text& label = Owner().GetComponentInParent<Canvas>()
                      ? object.AddComponent<Text>()
                      : object.AddComponent<WorldText>([](WorldText& words) { words.faceCamera = true; });
    label.SetStyle(style);
    label.SetText(text);
    // Posed at once, so that the words begin with the scale and place of age 0.
    Pose(particles.emplace_back(Particle{label}));
}

void ParticleText::OnFrame() {
    for (Particle& particle : particles) {
        particle.age += Time::Delta();
        // This empties the reference there and then, which the next check and the erasing below
        // rely on.
        if (particle.label && particle.age >= lifetime) particle.label->Owner().DestroyNow();
        if (particle.label) Pose(particle);
    }
    std::erase_if(particles, [](const Particle& particle) { return !particle.label; });
}

void ParticleText::OnDisable() {
    Clear();
}

void ParticleText::Clear() {
    for (const Particle& particle : std::exchange(particles, {})) {
        if (particle.label) particle.label->Owner().Destroy();
    }
}

void ParticleText::Pose(const Particle& particle) const {
    const float life = InverseLerp(0, lifetime, particle.age);
    Transform& transform = particle.label->GetTransform();
    transform.SetLocalPosition(drift * style.size * Eased(Ease::OutQuad, life));
    transform.SetLocalScale(Vec3(Eased(Ease::OutBack, InverseLerp(0, kPopEnd, life))));
    // The ends are given in reverse to make a falling ramp: at 0.8 of the lifetime it yields 0.5.
    particle.label->SetColor(color.WithAlpha(color.a * InverseLerp(1, kFadeStart, life)));
}

}  // namespace Engine
