#pragma once

#include "content/theme/Widget.h"
#include "engine/vehicle/VehicleSettings.h"

// The on-screen half of driving. Together these take the bottom 340 units of the left 460 and the bottom 620 of the
// right 600, which leaves the middle of the bottom edge for a row of toggles.
namespace Vrell::Content {

/// One layout's steering at the bottom left and its pedals at the bottom right, on an area that covers the parent.
/// While the player has chosen the keyboard, a list of the keys shows instead.
Widget<Engine::RectTransform> DrivingLayout(Box parent, Engine::MobileLayout layout);

/// What all layouts share: speed, revs and gear, the gear lever or stick, and the camera and mirror buttons.
Widget<Engine::RectTransform> DrivingDashboard(Box parent);

}  // namespace Vrell::Content
