#pragma once

#include "engine/core/Signal.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace Vrell::LevelArchitecture::MissionSystem {

/// Relays the entries into the trigger on its object to a step that sits elsewhere.
class TriggerListener : public Engine::Component {
public:
    Engine::Signal<Engine::Collider*> OnTriggerEntered;

protected:
    void OnColliderEntered(Engine::Collider& other) override { OnTriggerEntered.Raise(&other); }
};

/// Whether a collider is on the required object or below it. With nothing required, any collider is.
inline bool MeetsRequirement(const Engine::Collider& collider, const Engine::SceneObject* requiredObject) {
    return !requiredObject || collider.GetTransform().IsWithin(requiredObject->GetTransform());
}

}  // namespace Vrell::LevelArchitecture::MissionSystem
