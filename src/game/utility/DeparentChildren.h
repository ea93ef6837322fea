#pragma once

#include "engine/scene/Component.h"

namespace Vrell {

/// Lets go of its children when it is created, so that a group placed as one can move as many.
class DeparentChildren : public Engine::Component {
public:
    /// Moves every direct child to the scene's root, where it keeps its place in the world.
    void DeparentAllChildren();

protected:
    void OnCreate() override;
};

}  // namespace Vrell
