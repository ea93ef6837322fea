/*
 * Looks the stack up afresh on each call, so Pop acts on the HUD's nested stack only while that
 * HUD and its stack can be found at that moment.
 */
#include "game/hud/ControlPanels.h"

#include "game/hud/CoreGameplayHUDView.h"
#include "game/views/GlobalViewStack.h"

namespace Vrell::UI::GamePlay::HUD::ControlPanels {

ViewStack* Stack() {
    ViewStack* screens = GlobalViewStack::Instance();
    const auto* hud = screens ? screens->FindWindow<CoreGameplayHUDView>() : nullptr;
    return hud && hud->vehicleControlsStack ? hud->vehicleControlsStack.Get() : screens;
}

void Pop(bool instant) {
    if (ViewStack* stack = Stack(); stack && stack->Count() > 0) stack->Pop(instant);
}

}  // namespace Vrell::UI::GamePlay::HUD::ControlPanels
