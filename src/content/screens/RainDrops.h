#pragma once

#include "engine/motion/Animator.h"

namespace Vrell::Content {

/// Drops that gather on the screen, under the HUD, until they dry or the wipers sweep them off. They fall while the
/// animator's `SkyboxChanger::kDropsParameter` is 1.
Engine::Animator& BuildRainDrops();

}  // namespace Vrell::Content
