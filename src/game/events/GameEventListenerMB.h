#pragma once

#include "engine/scene/Component.h"
#include "game/events/GameEvent.h"

namespace Vrell {

/// Base of the components that hear a `GameEvent` while they are enabled.
class GameEventListenerMB : public Engine::Component {
public:
    GameEventListener listener;
    bool debug = false;  ///< Log every raise.

    virtual void OnEventRaised();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Answers an event with whatever content has wired to it.
class GameEventResponseListener : public GameEventListenerMB {
public:
    Engine::Signal<> toInvokeOnRaise;
    bool delay = false;
    float delayTime = 0;  ///< Seconds of game time. Each raise waits on its own.

    void OnEventRaised() override;

private:
    void DelayedAction() { toInvokeOnRaise.Raise(); }
};

/// Marks an object as the subject of a `GameEventVObject`. It does nothing itself.
class GameEventVGOListener : public Engine::Component {};

}  // namespace Vrell
