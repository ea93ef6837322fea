#pragma once

#include <vector>

#include "engine/ui/Canvas.h"

namespace Engine {

/// The run's canvases. Making it joins the interface to the frame: pointers, layout and drawing. Internal to `ui`.
class CanvasList {
public:
    CanvasList();

    void Add(Canvas& canvas) { canvases.emplace_back(canvas); }
    /// The outermost canvases on active objects, enabled or not, oldest first.
    std::vector<Canvas*> Roots();

private:
    std::vector<Ref<Canvas>> canvases;
};

}  // namespace Engine
