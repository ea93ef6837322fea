/*
 * Passes a button's clicks on to the configured game event, subscribing in the first frame; a
 * click with no event set only logs an error.
 */
#include "game/events/ButtonOnClickGameEvent.h"

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/Button.h"

using namespace Engine;

namespace Vrell {

void ButtonOnClickGameEvent::OnFirstFrame() {
    Require<Button>().onClick.Subscribe(this, &ButtonOnClickGameEvent::RaiseEvent);
}

void ButtonOnClickGameEvent::RaiseEvent() {
    if (gameEvent) {
        gameEvent->Raise();
    } else {
        Log::Error("[ButtonOnClickGameEvent] '{}' has no event to raise.", Name());
    }
}

}  // namespace Vrell
