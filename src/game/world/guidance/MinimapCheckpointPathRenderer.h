#pragma once

#include <vector>

#include "engine/render/effects/LineRenderer.h"

namespace Vrell::LevelArchitecture {

/// Draws the way through the remaining checkpoints for the minimap's camera. The first one created wins.
class MinimapCheckpointPathRenderer : public Engine::Component {
public:
    Engine::Ref<Engine::LineRenderer> lineRenderer;  ///< The first on this object or below it when unset.
    bool useFixedY = true;                           ///< Flatten the path to `fixedYValue`.
    float fixedYValue = 0;
    float yOffset = 0;  ///< Added to each point's own height otherwise.

    static MinimapCheckpointPathRenderer* Instance() { return instance; }

    /// Through the places where these stand now: the path does not follow them.
    void UpdatePath(const std::vector<Engine::Ref<Engine::Transform>>& path);
    void ClearPath() { UpdatePath({}); }

protected:
    void OnCreate() override;

private:
    static inline Engine::Ref<MinimapCheckpointPathRenderer> instance;
};

}  // namespace Vrell::LevelArchitecture
