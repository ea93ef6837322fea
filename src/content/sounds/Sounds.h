#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace Vrell::Content {

/// Every sound of the game. Their levels are balanced against each other at a source volume of 1.
enum class Sound {
    // The interface.
    Click,
    Hover,
    Toggle,
    Back,
    Swipe,
    Dialog,
    Error,
    Coin,
    Purchase,
    Star,
    Shutter,

    // Trucks. Both engine loops run at `kEngineLoopRpm`: play them together and fade between them by load.
    EngineIdleLoop,
    EngineLoadLoop,
    Starter,
    EngineStop,
    AirBrake,
    SkidLoop,
    IndicatorLoop,  ///< One blink, on and off, in a second.
    Horn,
    ReverseBeeperLoop,
    WiperLoop,  ///< One sweep, there and back, in 1.2 s.
    BoostLoop,
    Coupling,
    GearChange,
    LightImpact,
    HeavyImpact,
    Explosion,
    Splash,

    // Machines.
    HydraulicLoop,
    WinchLoop,
    CraneMotorLoop,
    Latch,

    // Weather.
    RainLoop,
    Thunder,

    // Missions.
    Checkpoint,
    Success,
    Failure,
    Pickup,
    Violation,

    // Stereo loops, for a source that is marked as music.
    MenuMusic,
    DrivingMusic,

    Count
};

/// The revs of the engine loops at pitch 1.
constexpr float kEngineLoopRpm = 1000;

/// The run's one clip of that sound. Asking costs nothing: samples are made when it is first heard.
std::shared_ptr<Engine::AudioClip> Clip(Sound sound);

}  // namespace Vrell::Content
