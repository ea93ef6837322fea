#pragma once

#include "content/missions/LevelPlan.h"

namespace Vrell::Content {

// Keys of a level: how it begins.
void ReadSky(const Engine::Json& value, LevelPlan& plan);
void ReadRain(const Engine::Json& value, LevelPlan& plan);
/// A shower that comes at a random time, and passes.
void ReadShower(const Engine::Json& value, LevelPlan& plan);

/// A step that changes the sky, the rain or both.
void ReadWeatherStep(const Engine::Json& step, LevelPlan& plan);

/// The truck is wrecked by as many hits as the level allows, and may then be repaired.
void OfferRevive(LevelPlan& plan);

}  // namespace Vrell::Content
