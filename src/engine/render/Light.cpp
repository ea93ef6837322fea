/*
 * Keeps a light in the render world's list while it is enabled.
 */
#include "engine/render/Light.h"

#include "engine/render/pipeline/RenderWorld.h"

namespace Engine {

void Light::OnEnable() {
    Service<RenderWorld>().lights.push_back(this);
}

void Light::OnDisable() {
    std::erase(Service<RenderWorld>().lights, this);
}

}  // namespace Engine
