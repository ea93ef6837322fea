/*
 * Keeps a list of drawables, each holding its own index in it so that removal needs no search, and
 * picks the one sun and the one lighting that prevail.
 */
#include "engine/render/pipeline/RenderWorld.h"

#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

/// The last of the active scene, else the last of all.
template <class T, class Test>
T* Prevailing(const std::vector<T*>& candidates, Test counts) {
    T* best = nullptr;
    bool bestIsActive = false;
    for (T* candidate : candidates) {
        const bool isActive = &candidate->Owner().GetScene() == &Scenes::Active();
        // An inactive candidate never displaces an active one: after active A, inactive B is
        // skipped.
        if (!counts(*candidate) || (bestIsActive && !isActive)) continue;
        best = candidate;
        bestIsActive = isActive;
    }
    return best;
}

}  // namespace

void RenderWorld::Add(Drawable& drawable) {
    if (drawable.worldIndex >= 0) return;
    drawable.worldIndex = static_cast<int>(drawables.size());
    drawables.push_back(&drawable);
}

void RenderWorld::Remove(Drawable& drawable) {
    if (drawable.worldIndex < 0) return;
    // The last drawable fills the gap. If it is the one being removed, this rewrites its own
    // index, so -1 must be set afterwards.
    drawables.back()->worldIndex = drawable.worldIndex;
    drawables[drawable.worldIndex] = drawables.back();
    drawables.pop_back();
    drawable.worldIndex = -1;
}

Light* RenderWorld::Sun() const {
    return Prevailing(lights, [](const Light& light) { return light.type == Light::Type::Sun; });
}

SceneLighting* RenderWorld::Lighting() const {
    return Prevailing(lightings, [](const SceneLighting&) { return true; });
}

}  // namespace Engine
