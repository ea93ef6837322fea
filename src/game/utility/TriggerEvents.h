#pragma once

#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Vrell {

/// Raises an event for each collider of the player's vehicle that enters or leaves this trigger.
class OnPlayerTriggerEvent : public Engine::Component {
public:
    Engine::Signal<> onEnterTrigger;
    Engine::Signal<> onExitTrigger;
    bool ShouldInvoke = false;

    /// Whether any of the vehicle is inside, whatever `ShouldInvoke` has been.
    bool HoldsPlayer() const;

protected:
    void OnColliderEntered(Engine::Collider& other) override;
    void OnColliderExited(Engine::Collider& other) override;
    void OnDisable() override { playerColliders.clear(); }

private:
    std::vector<Engine::Ref<Engine::Collider>> playerColliders;
};

/// Watches this trigger for everything but the player.
class OnTriggerEvent : public Engine::Component {
public:
    Engine::Signal<> onEnterTrigger;  ///< For every collider that enters.
    Engine::Signal<> onExitTrigger;   ///< When the last one has left.
    std::vector<Engine::Ref<Engine::Collider>> ignoreColliders;
    Engine::Ref<Engine::Collider> thisCollider;  ///< The collider on this object when unset.

protected:
    void OnEnable() override;
    void OnColliderEntered(Engine::Collider& other) override;
    void OnColliderExited(Engine::Collider& other) override;

private:
    std::vector<Engine::Ref<Engine::Collider>> touchingColliders;
};

}  // namespace Vrell
