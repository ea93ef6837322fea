#pragma once

#include "engine/scene/Component.h"
#include "game/events/GameEvent.h"

namespace Vrell {

/// Raises an event asset when the button on its object is clicked.
class ButtonOnClickGameEvent : public Engine::Component {
public:
    std::shared_ptr<GameEvent> gameEvent;

protected:
    void OnFirstFrame() override;

private:
    void RaiseEvent();
};

}  // namespace Vrell
