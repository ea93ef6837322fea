#pragma once

#include "content/theme/Widget.h"
#include "game/hud/driving/StandardVehicleHUDView.h"

namespace Vrell::Content {

/// Lets the weather work the headlight and wiper switches of a layout, for as long as that is the one on show.
void ConnectToWeather(UI::GamePlay::HUD::HUDPanelControls& layout);

/// Beside the minimap: repeats the traffic light that the truck is coming to.
void TrafficLightMirror(Box parent);

}  // namespace Vrell::Content
