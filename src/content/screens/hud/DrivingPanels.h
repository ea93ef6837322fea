#pragma once

#include "content/theme/Widget.h"
#include "game/hud/driving/StandardVehicleHUDView.h"

namespace Vrell::Content {

// The top corners belong to the HUD's root. A control panel starts below them.
constexpr float kBelowHudButtons = Theme::kMargin + Theme::kTouchSize + 24;
constexpr float kMinimapSize = 256;

/// The whole driving panel: controls in all four layouts, the cab's switches, the dashboard, health and fuel.
void BuildDrivingPanel(UI::GamePlay::HUD::StandardVehicleHUDView& view);

/// Steering, pedals and dashboard alone, for a machine that has none of a truck's switches.
Widget<UI::GamePlay::HUD::StandardVehicleHUDView> BareCab(Box panel);

/// The driving, parking, stunts and minimal panels.
void RegisterDrivingPanels();

}  // namespace Vrell::Content
