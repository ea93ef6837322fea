#pragma once

#include <memory>

#include "engine/render/Shader.h"

// The shaders that decode the vertices of `SignedDistanceFieldGraphic` and `GlowGraphic`, one of each for the run.
namespace Vrell::UI::ShapeShaders {

const std::shared_ptr<Engine::Shader>& Rectangle();
/// The same with a texture look-up, which is too dear on a software rasteriser to spend on every panel.
const std::shared_ptr<Engine::Shader>& TexturedRectangle();
const std::shared_ptr<Engine::Shader>& Glow();

}  // namespace Vrell::UI::ShapeShaders
