#pragma once

#include <memory>

#include "engine/render/Mesh.h"

namespace Vrell::Content {

constexpr float kRimRadius = 0.34f;
constexpr float kRimDepth = 0.15f;  ///< From the tyre's wall in to the brake.

struct RimDesign {
    enum class Pattern { Disc, Spokes, TwinSpokes, Forks, Turbine, Lattice, Star };
    enum class Cap { Nuts, Dome, Spike };

    Pattern pattern = Pattern::Disc;
    int count = 6;  ///< Of spokes, or of a disc's openings.
    Cap cap = Cap::Nuts;
    bool darkLip = false;
    bool ring = false;  ///< A hoop halfway along the spokes.
};

/// Its axis is X, and its origin level with the tyre's outer wall. It is white where it takes the rim paint.
std::shared_ptr<Engine::Mesh> BuildRim(const RimDesign& design, bool left);
/// The default design, shared by all wheels.
std::shared_ptr<Engine::Mesh> PlainRimMesh(bool left);

}  // namespace Vrell::Content
