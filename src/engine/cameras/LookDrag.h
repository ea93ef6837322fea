#pragma once

#include <optional>

#include "engine/core/Maths.h"

namespace Engine {

/// Follows one finger, or the mouse, as it drags a camera round.
class LookDrag {
public:
    /// Reads this frame's pointer events and answers how far the drag moved, in screen heights. A press on the
    /// interface starts a drag only with `throughInterface`.
    Vec2 Update(bool throughInterface);
    bool IsDragging() const { return pointer.has_value(); }
    void Cancel() { pointer.reset(); }

private:
    std::optional<int> pointer;
    Vec2 position;
};

}  // namespace Engine
