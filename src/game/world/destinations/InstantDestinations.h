#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/vehicle/CarController.h"
#include "game/world/destinations/DestinationBase.h"

// The destinations that complete as soon as the player's vehicle touches them.

namespace Vrell {

/// Takes the vehicle over, and draws it onto the zone's own pose with its engine off.
class CareerDestination : public DestinationBase {
public:
    /// The source on this object when unset. It plays if `OntriggerEvent` is wired to it.
    Engine::Ref<Engine::AudioSource> celebrationSound;
    Engine::Signal<> OntriggerEvent;

protected:
    void OnFirstFrame() override;
    void OnPlayerEnteredZone(Engine::Collider& other) override;
};

/// Freezes the vehicle where it stands.
class InstantParkingDestination : public DestinationBase {
protected:
    void OnPlayerEnteredZone(Engine::Collider& other) override;
    void CompleteLevel(Engine::Transform* playerTransform) override;
};

/// Throws the vehicle into a drift, to either side.
class InstantStuntsDestination : public DestinationBase {
public:
    float lateralDriftForce = 10;  ///< Metres a second.
    float angularDriftForce = 5;   ///< Radians a second.
    float driftDuration = 2.5f;

protected:
    void OnPlayerEnteredZone(Engine::Collider& other) override;
    void CompleteLevel(Engine::Transform* playerTransform) override;

private:
    Engine::Routine ForceDrift(Engine::Ref<Engine::CarController> vehicle);
};

}  // namespace Vrell
