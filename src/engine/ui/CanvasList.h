#pragma once

#include <vector>

#include "engine/ui/Canvas.h"

namespace Engine {

/// The run's canvases. Making it joins the interface to the frame: pointers, layout and drawing. Internal to `ui`.
class CanvasList {
public:
    CanvasList();

    void Add(Canvas& canvas);
    /// The outermost canvases on active objects, enabled or not, oldest first.
    std::vector<Canvas*> Roots();

private:
    struct Entry {
        Ref<Canvas> canvas;
        bool isRoot = false;
        /// The transform's version when `isRoot` was found. A new parent anywhere above changes it.
        std::optional<std::uint32_t> checkedAt;
    };

    std::vector<Entry> entries;
};

}  // namespace Engine
