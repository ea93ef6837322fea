#pragma once

#include "engine/core/Log.h"
#include "engine/scene/Component.h"

namespace Vrell {

class IPlayRewindable {
public:
    virtual ~IPlayRewindable() = default;
    virtual void PlayAnimation() = 0;
    virtual void RewindAnimation() = 0;
};

/// The smallest implementation, to copy from.
class PlayRewindableExample : public Engine::Component, public IPlayRewindable {
public:
    void PlayAnimation() override { Engine::Log::Info("Playing animation"); }
    void RewindAnimation() override { Engine::Log::Info("Rewinding animation"); }
};

}  // namespace Vrell
