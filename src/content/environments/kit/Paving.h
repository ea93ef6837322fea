#pragma once

#include "content/environments/kit/Terrain.h"

namespace Vrell::Content {

struct RoadStyle {
    Engine::Color asphalt = Engine::Color::Hex(0x5E626A);
    Engine::Color verge = Engine::Color::Hex(0xC4C0B6);  ///< The pavement, or the shoulder where there are no kerbs.
    Engine::Color bank = Engine::Color::Hex(0xAAA79E);   ///< The slope from there to the land.
    Engine::Color centreLine = Engine::Color::Hex(0xEDEDE6);
    Engine::Color yard = Engine::Color::Hex(0xA3A29C);
    Engine::Color bridge = Engine::Color::Hex(0xC8453A);
    bool hasKerbs = false;  ///< And with them pavements and crossings.
};

/// Lays the roads, junctions, bridges and yards of a map, with their markings.
void Pave(const RoadMap& map, const RoadStyle& style, const Terrain& terrain, Surfaces& surfaces,
          Engine::SceneObject& parent);
/// A paved plot, with a slope down to the land around it.
void Pave(const Plot& plot, const Surfaces::Finish& finish, const Engine::Color& color, Surfaces& surfaces);

}  // namespace Vrell::Content
