#pragma once

#include <memory>

#include "engine/render/Material.h"

/// The materials that all models share. They are white and take their colour from the vertices, so change none of
/// them: copy one with `Material::Make(*Materials::Gloss())` for a colour that changes at run time.
namespace Vrell::Content::Materials {

/// For most things, and by far the cheapest to draw.
const std::shared_ptr<Engine::Material>& Matte();
/// Painted steel.
const std::shared_ptr<Engine::Material>& Gloss();
const std::shared_ptr<Engine::Material>& Metal();
/// Opaque, with the sky in it. Paint it dark.
const std::shared_ptr<Engine::Material>& Glass();
/// Shines in its colour whatever the light.
const std::shared_ptr<Engine::Material>& Lamp();
/// Matte by day, and shines in its colour at night: windows, street lamps.
const std::shared_ptr<Engine::Material>& NightGlow();

}  // namespace Vrell::Content::Materials
