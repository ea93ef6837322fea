#pragma once

#include "engine/scene/Component.h"

namespace Vrell::UI {

/// Opens the menu scene with the main menu and the saved vehicle.
class MenuSceneBootstrapper : public Engine::Component {
protected:
    void OnFirstFrame() override;

private:
    /// Answers whether the sequence has taken the scene over.
    bool StartUnlockSequence();
};

}  // namespace Vrell::UI
