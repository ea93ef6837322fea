/*
 * Paints the textures of particles and flares from formulas and sets up the surfaces that use
 * them. Each picture is a function of uv alone, which lets Texture paint it late and on other
 * threads.
 */
#include "engine/render/effects/EffectSurfaces.h"

#include "engine/render/Texture.h"
#include "engine/render/pipeline/Noise.h"

namespace Engine {
namespace {

/// 1 at the centre of a texture, falling to 0 at the middle of its edges.
float Closeness(const Vec2& uv) {
    // At uv (0.75, 0.5) this is 0.5. Corners lie 1.41 from the centre, and the clamp keeps them at
    // 0.
    return Clamp01(1 - glm::length(uv * 2.0f - 1.0f));
}

Color SoftDot(Vec2 uv) {
    return kWhite.WithAlpha(glm::smoothstep(0.0f, 0.9f, Closeness(uv)));
}

Color Puff(Vec2 uv) {
    const float lumps = CloudNoise(uv, 4, 3);
    return kWhite.Shaded(0.8f + 0.3f * lumps).WithAlpha(glm::smoothstep(0.02f, 0.6f, Closeness(uv) * lumps * 2));
}

Color Glare(Vec2 uv) {
    const float closeness = Closeness(uv);
    const Vec2 offAxis = glm::abs(uv * 2.0f - 1.0f);
    // Two thin streaks through the centre, the horizontal one twice as strong. Multiplying them by
    // closeness below fades them out before the texture's edge.
    const float rays = std::exp(-40 * offAxis.y) + 0.5f * std::exp(-40 * offAxis.x);
    return kWhite.WithAlpha(0.6f * std::pow(closeness, 3.0f) + std::pow(closeness, 9.0f) + 0.35f * rays * closeness);
}

}  // namespace

EffectSurfaces::EffectSurfaces() : flare(plain) {
    flare.texture = Texture::Painted(128, 128, Glare);
    flare.blending = Blending::Additive;
    flare.fog = false;
    blended.fill(plain);
    blended[static_cast<int>(ParticleSettings::Look::SoftDot)].texture = Texture::Painted(32, 32, SoftDot);
    blended[static_cast<int>(ParticleSettings::Look::Puff)].texture = Texture::Painted(64, 64, Puff);
    // Copied once the textures are set, so both sets share them and differ only in blending.
    added = blended;
    for (Surface& surface : added) surface.blending = Blending::Additive;
}

const Surface& EffectSurfaces::OfParticles(ParticleSettings::Look look, bool additive) const {
    return (additive ? added : blended)[static_cast<int>(look)];
}

}  // namespace Engine
