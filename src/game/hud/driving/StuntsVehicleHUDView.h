#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/views/VrellPlainView.h"

namespace Vrell::UI::GamePlay::HUD {

/// The panel of a stunt level: the clock, the stars that are still to be had, and the boost.
class StuntsVehicleHUDView : public VrellPlainView {
public:
    // Each is optional.
    Engine::Ref<Engine::Text> timerText;
    Engine::Ref<Engine::Image> starsFillImage;
    Engine::Ref<Engine::Text> targetsText;
    Engine::Ref<Engine::Button> nosButton;  ///< Hidden until the scene has a boost.
    Engine::Ref<Engine::Image> nosFillImage;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void InitializeLevelLimits();
    void InitializeNos();
    void UpdateUI();

    // Seconds.
    float threeStarLimit = 30;
    float twoStarLimit = 60;
    bool nosInitialized = false;
};

}  // namespace Vrell::UI::GamePlay::HUD
