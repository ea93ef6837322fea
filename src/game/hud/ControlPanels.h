#pragma once

#include "game/views/ViewStack.h"

// Where the panel of a vehicle, a machine or an interaction is shown.

namespace Vrell::UI::GamePlay::HUD::ControlPanels {

/// The gameplay HUD's nested stack where there is one, or else the scene's own. Null without either.
ViewStack* Stack();

/// Shows the panel at once, on top of any other. Null when it cannot be shown.
template <class Panel>
Panel* Push() {
    ViewStack* stack = Stack();
    return stack ? ViewExtensions::Instant(stack->Push<Panel>()) : nullptr;
}

/// Removes the top view of that stack, if it has any.
void Pop(bool instant = true);

}  // namespace Vrell::UI::GamePlay::HUD::ControlPanels
