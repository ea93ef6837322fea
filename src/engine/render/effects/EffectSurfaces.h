#pragma once

#include <array>

#include "engine/render/effects/ParticleSystem.h"

namespace Engine {

/// The unlit surfaces that effects share, and with them their draws. Colour comes from the vertices.
class EffectSurfaces {
public:
    Surface plain{.unlit = true, .blending = Blending::Transparent, .doubleSided = true};
    Surface flare;

    EffectSurfaces();

    const Surface& OfParticles(ParticleSettings::Look look, bool additive) const;

private:
    std::array<Surface, 3> blended;
    std::array<Surface, 3> added;
};

}  // namespace Engine
