#pragma once

#include <vector>

#include "engine/core/Service.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/render/Light.h"
#include "engine/render/SceneLighting.h"

namespace Engine {

/// The live components that drawing reads. But for the drawables, each list is in the order of enabling.
class RenderWorld {
public:
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<SceneLighting*> lightings;

    void Add(Drawable& drawable);
    /// Does nothing for one that is not listed.
    void Remove(Drawable& drawable);
    /// All that are live, but for those that are drawn as merged scenery.
    const std::vector<Drawable*>& Drawables() const { return drawables; }

    Light* Sun() const;
    SceneLighting* Lighting() const;

private:
    std::vector<Drawable*> drawables;
};

}  // namespace Engine
