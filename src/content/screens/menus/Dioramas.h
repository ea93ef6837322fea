#pragma once

#include <memory>

#include "content/trucks/VehicleModel.h"
#include "engine/render/Texture.h"
#include "game/events/GameEnums.h"

// Small staged scenes that show what the game is about.
namespace Vrell::Content::Dioramas {

/// A road along +Z from the origin, with a lake on its right and woods and hills on its left.
void LakesideRoad(Engine::SceneObject& parent, float length);

/// A catalogue truck in its factory finish with a box trailer behind, on the origin of `parent`. Answers their wheels.
std::vector<WheelModel> TruckWithTrailer(Engine::SceneObject& parent, int vehicleId, bool lampsOn);

/// For the mode's card. It is taken when it is first shown.
std::shared_ptr<Engine::Texture> PictureOf(ModeType mode);

}  // namespace Vrell::Content::Dioramas
