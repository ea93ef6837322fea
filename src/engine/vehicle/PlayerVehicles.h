#pragma once

#include <string_view>

#include "engine/core/Signal.h"
#include "engine/scene/Template.h"
#include "engine/vehicle/CarController.h"

/// Knows which vehicle is the player's.
namespace Engine::PlayerVehicles {

/// Null when there is none, or it has been destroyed.
CarController* Active();

struct SpawnOptions {
    bool registerAsPlayer = true;
    bool controllable = true;
    bool engineRunning = true;
};

/// Throws `AbsentError`, leaving nothing behind, when the template's root object has no `CarController`.
CarController& Spawn(const Template& vehicle, const Vec3& position, const Quat& rotation,
                     const SpawnOptions& options = {});

/// Makes it the player's vehicle. The one before it loses its driver's input.
void Register(CarController& vehicle);
/// Leaves the player without a vehicle, if this was it. A vehicle that is destroyed does so itself.
void Unregister(CarController& vehicle);

/// "Auto" shifts and reverses by itself, "Semi-Auto" shifts but leaves drive and reverse to the driver, and "Manual"
/// does neither. Any other text changes nothing.
void ApplyGearChoice(std::string_view choice);

// `Register` raises these in this order.
/// The active vehicle is another one, or none.
inline StaticSignal<> vehicleChanged;
/// Every registration, even of the active vehicle: the camera's cue to follow it.
inline StaticSignal<CarController*> registered;
/// A vehicle has become the player's for the first time.
inline StaticSignal<CarController*> playerSpawned;

}  // namespace Engine::PlayerVehicles
