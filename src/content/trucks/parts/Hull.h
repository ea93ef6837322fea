#pragma once

#include <vector>

#include "content/props/MeshBuilder.h"

namespace Vrell::Content {

/// A rounded shell, the same left and right, given by its plan at a few heights: a cab, a bumper, a roof fairing.
/// Windows and stripes are patches that follow its surface, `lift` metres off it.
struct Hull {
    struct Level {
        float y = 0;
        float front = 0;  ///< In the middle, where the front bows out furthest.
        float back = 0;
        float halfWidth = 0;
    };

    std::vector<Level> levels;  ///< From the bottom up.
    float corner = 0.1f;        ///< The radius of the front corners.
    float bow = 0;              ///< How far the front falls back towards them.

    /// Adds levels that round the last one off, `radius` further up.
    void RoundOff(float radius);

    Level At(float y) const;
    float FrontAt(float x, float y) const;
    /// Where the flat of the side begins.
    float SideStartAt(float y) const { return FrontAt(At(y).halfWidth, y); }
    float Top() const { return levels.back().y; }

    void Skin(MeshBuilder& mesh) const;
    /// Patches are convex. The front and the back take (x, y); the sides take (z, y), and both get the patch.
    void PatchFront(MeshBuilder& mesh, const Outline& patch, float lift) const;
    void PatchBack(MeshBuilder& mesh, const Outline& patch, float lift) const;
    void PatchSides(MeshBuilder& mesh, const Outline& patch, float lift) const;
    /// A stripe between two heights, round the front and along the sides as far back as `end`.
    void Band(MeshBuilder& mesh, float low, float high, float end, float lift) const;
};

}  // namespace Vrell::Content
