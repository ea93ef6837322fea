/*
 * Keeps a drawable registered with the render world while it is enabled.
 */
#include "engine/render/Drawable.h"

#include "engine/render/pipeline/RenderWorld.h"

namespace Engine {

void Drawable::OnEnable() {
    Service<RenderWorld>().Add(*this);
}

void Drawable::OnDisable() {
    Service<RenderWorld>().Remove(*this);
}

}  // namespace Engine
