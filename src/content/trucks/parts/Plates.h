#pragma once

#include <memory>

#include "engine/render/MeshRenderer.h"

namespace Engine {
class WorldText;
}

namespace Vrell::Content {

/// The ground of a number plate. The lettering is always dark, so keep `ground` and `lower` light.
struct PlateDesign {
    enum class Motif { Plain, Tab, Tabs, Rails, Chequers, Hazard };

    Engine::Color ground;
    Engine::Color lower;  ///< What the ground fades to at the bottom.
    Engine::Color ink;    ///< Of the motif.
    Motif motif = Motif::Plain;
};

/// Read by someone who looks along +Z.
std::shared_ptr<Engine::Mesh> PlateMesh();
std::shared_ptr<Engine::Texture> PlateTexture(const PlateDesign& design);
Engine::WorldText& AddPlateText(Engine::SceneObject& plate);

}  // namespace Vrell::Content
