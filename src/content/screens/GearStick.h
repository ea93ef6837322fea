#pragma once

#include "content/theme/Widget.h"

namespace Vrell::Content {

/// The manual gate with its knob, named "GEAR STICK", on an area that covers the parent. Each slot is named after its
/// gear, as "Gear 3" or "Gear R". It offers the hint "gear-stick".
Widget<Engine::RectTransform> GearStick(Box parent);

}  // namespace Vrell::Content
