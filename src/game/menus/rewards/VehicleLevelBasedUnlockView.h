#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/views/VrellAnimatedView.h"

namespace Vrell::UI {

class VehicleLevelBasedUnlockController;

/// The meter that leads to the next vehicle, and its two buttons. Each part is optional.
class VehicleLevelBasedUnlockView : public VrellAnimatedView {
public:
    Engine::Ref<Engine::Image> fillImage;
    Engine::Ref<Engine::Text> fillPercentageText;
    Engine::Ref<Engine::Button> extraPercentButton;
    Engine::Ref<Engine::Button> continueButton;

    void Init(VehicleLevelBasedUnlockController& ctrl);
    /// Hides both buttons.
    void ResetUI();
    void ShowContinueState();
    void ShowExtraButton(bool show);
    void UpdateProgressUI(int displayPercent);
};

}  // namespace Vrell::UI
