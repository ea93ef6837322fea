#pragma once

#include <memory>

#include "engine/cameras/VirtualCamera.h"
#include "engine/scene/SceneObject.h"
#include "game/events/GameEvent.h"

namespace Vrell {

/// Base of the trigger zones that end the driving part of a level. A zone completes once. Keep it off the object of
/// the step that waits for it, which is switched off at that moment, and with it the zone's effect and camera.
class DestinationBase : public Engine::Component {
public:
    bool reached = false;
    // All optional.
    Engine::Ref<Engine::SceneObject> completeEffect;
    std::shared_ptr<GameEvent> onDoneEvent;
    Engine::Ref<Engine::VirtualCamera> cam;  ///< Watches the vehicle from then on.

protected:
    void OnColliderEntered(Engine::Collider& other) override;

    /// For each collider of the player's vehicle, until the zone is reached.
    virtual void OnPlayerEnteredZone(Engine::Collider& other) = 0;
    virtual void CompleteLevel(Engine::Transform* playerTransform);
};

}  // namespace Vrell
