#pragma once

#include "engine/cameras/VirtualCamera.h"
#include "engine/core/Color.h"
#include "engine/motion/TimelinePlayer.h"
#include "game/machines/InteractiveAnimController.h"

// The two machines for loose goods. The origin of each is below the middle of the trailer, and +Z is the way that the
// rig faces. Call these inside a template or a scene builder.
namespace Vrell::Content {

/// A platform that stands the whole rig on its tail until it has run empty, and lets it down again. The controller
/// holds the truck `truckAhead` metres from the origin.
InteractiveAnimController& BuildTippingPlatform(Engine::SceneObject& root, float trailerLength, float truckAhead,
                                                const Engine::Color& goods);

struct LoadingSilo {
    static constexpr float kOffset = 6.5f;  ///< To the right, of its middle.
    static constexpr float kWidth = 5;

    /// Swings the chute over the trailer, opens it, and swings it back.
    Engine::Ref<Engine::TimelinePlayer> timeline;
    Engine::Ref<Engine::VirtualCamera> camera;

    static LoadingSilo Build(Engine::SceneObject& root, const Engine::Color& goods);
};

}  // namespace Vrell::Content
