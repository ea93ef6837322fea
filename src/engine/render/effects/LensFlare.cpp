#include "engine/render/effects/LensFlare.h"

#include "engine/core/Service.h"
#include "engine/render/effects/Billboard.h"
#include "engine/render/effects/EffectSurfaces.h"
#include "engine/render/pipeline/DrawList.h"

namespace Engine {

void LensFlare::Submit(DrawList& list) {
    if (list.IsForShadows() || brightness <= 0) return;
    const Vec3 position = GetTransform().Position();
    const Vec3 towardsEye = list.TowardsEye(position);
    const float facing = directional ? glm::smoothstep(0.0f, 0.7f, glm::dot(GetTransform().Forward(), towardsEye)) : 1;
    const float radius = size * std::sqrt(brightness) / 2;
    if (facing <= 0 || !list.Sees({position - radius, position + radius})) return;
    // Brought forward, the glare is not cut by the lamp's own housing, but still hidden by what stands in front.
    const Vec3 centre = position + towardsEye * std::min(radius, glm::distance(position, list.Eye()) / 2);
    const Color glare = color.WithAlpha(color.a * Clamp01(brightness) * facing);
    list.AddQuad(Service<EffectSurfaces>().flare, Billboard(centre, list.Right() * radius, list.Up() * radius, glare));
}

}  // namespace Engine
