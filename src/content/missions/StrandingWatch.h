#pragma once

#include "engine/scene/Component.h"

namespace Vrell::Content {

/// Sees to it that the player is never left helpless. A truck that lies on its side, hangs over an edge or falls out
/// of the world is reset; one that has run dry, or is wrecked and offered no repair, fails the mission.
class StrandingWatch : public Engine::Component {
protected:
    void OnFrame() override;

private:
    float secondsUpset = 0;
    float secondsDisabled = 0;
};

}  // namespace Vrell::Content
