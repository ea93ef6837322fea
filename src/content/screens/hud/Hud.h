#pragma once

#include <memory>

#include "engine/render/RenderTexture.h"

namespace Vrell::Content {

/// Registers every view that shows during a level, from the HUD's root to the screens that end it.
void RegisterHud();

// What the HUD shows of the game scene's two small cameras. Both are square.
std::shared_ptr<Engine::RenderTexture> MinimapPicture();
std::shared_ptr<Engine::RenderTexture> ParkingCameraPicture();

}  // namespace Vrell::Content
