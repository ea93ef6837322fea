#pragma once

#include <span>

#include "content/sounds/Track.h"

/// How each sound is made. `Sounds.cpp` gives them their lengths and levels.
namespace Vrell::Content::Recipes {

void Click(Track& track);
void Hover(Track& track);
void Toggle(Track& track);
void Back(Track& track);
void Swipe(Track& track);
void Dialog(Track& track);
void Error(Track& track);
void Coin(Track& track);
void Purchase(Track& track);
void Star(Track& track);
void Shutter(Track& track);
void Checkpoint(Track& track);
void Success(Track& track);
void Failure(Track& track);
void Pickup(Track& track);
void Violation(Track& track);

void EngineIdleLoop(Track& track);
void EngineLoadLoop(Track& track);
void Starter(Track& track);
void EngineStop(Track& track);
void AirBrake(Track& track);
void SkidLoop(Track& track);
void IndicatorLoop(Track& track);
void Horn(Track& track);
void ReverseBeeperLoop(Track& track);
void WiperLoop(Track& track);
void BoostLoop(Track& track);
void Coupling(Track& track);
void GearChange(Track& track);

void LightImpact(Track& track);
void HeavyImpact(Track& track);
void Explosion(Track& track);
void Splash(Track& track);
void HydraulicLoop(Track& track);
void WinchLoop(Track& track);
void CraneMotorLoop(Track& track);
void Latch(Track& track);
void RainLoop(Track& track);
void Thunder(Track& track);

/// Each piece has this many bars of four beats, so its length sets its tempo. They fill left and right in turn.
constexpr int kMusicBars = 16;
void MenuMusic(std::span<float> stereo);
void DrivingMusic(std::span<float> stereo);

}  // namespace Vrell::Content::Recipes
