#pragma once

#include "engine/ui/widgets/Button.h"
#include "game/views/ViewStack.h"
#include "game/views/VrellAnimatedView.h"

namespace Vrell::UI::GamePlay::HUD {

/// What every mode shows during play. The panel of the vehicle or machine in use sits on its nested stack.
class CoreGameplayHUDView : public VrellAnimatedView {
public:
    // Each is optional.
    Engine::Ref<Engine::Button> pauseButton;
    Engine::Ref<Engine::Button> checklistButton;
    Engine::Ref<Engine::SceneObject> minimapRoot;
    Engine::Ref<ViewStack> vehicleControlsStack;

    void SetupHUD(bool showMinimap);

protected:
    void OnCreate() override;
    void OnBecomeForeground() override;
};

}  // namespace Vrell::UI::GamePlay::HUD
