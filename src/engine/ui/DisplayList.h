#pragma once

#include <span>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"

namespace Engine {

/// The graphics that some root canvases show at this moment, from back to front, with what their ancestors do to them.
/// Drawing and hit tests both read it. It is good for one frame. Internal to `ui`.
class DisplayList {
public:
    static constexpr int kNoStencil = -1;

    struct Entry {
        Graphic* graphic = nullptr;
        const Canvas* root = nullptr;
        int order = 0;
        float opacity = 1;
        bool blocksRaycasts = true;
        std::optional<Rect> clip;  ///< In screen pixels.
        int stencil = kNoStencil;  ///< The innermost shaped mask above it.
    };
    /// A graphic that masks by its shape, within the stencil of another.
    struct Stencil {
        Graphic* graphic = nullptr;
        int outer = kNoStencil;
    };

    /// Roots of the same sorting order stay in the order given.
    explicit DisplayList(std::span<Canvas* const> roots);

    std::vector<Entry> entries;
    std::vector<Stencil> stencils;

private:
    void Add(const Transform& node, Entry inherited);
    /// False when nothing on or below the rectangle is shown.
    bool AddParts(const RectTransform& rect, Entry& inherited);
};

/// Whether a root canvas is drawn over everything, and not with a camera.
inline bool IsOverlay(const Canvas& root) {
    return root.renderMode == RenderMode::ScreenSpaceOverlay || (!root.IsInWorld() && !root.worldCamera);
}

}  // namespace Engine
