#pragma once

#include <memory>

#include "engine/core/Maths.h"
#include "game/events/GameEventListenerMB.h"

namespace Engine {
class CarController;
class Trailer;
class VehicleCameraConfig;
}  // namespace Engine

namespace Vrell {

/// The two halves of a coupling, between which one physics step must pass.
namespace Coupling {

/// Holds the trailer still at the vehicle's position plus `worldOffset`, facing its way, and links its joint.
void Place(Engine::Trailer& trailer, Engine::CarController& vehicle, const Engine::Vec3& worldOffset);
/// Couples it and gives it back to physics. The configuration, if any, goes to the player camera.
void Complete(Engine::Trailer& trailer, Engine::CarController& vehicle, Engine::VehicleCameraConfig* cameraConfig);

}  // namespace Coupling

/// Couples a trailer to the player's truck when the truck enters this trigger, or when its event is raised.
class AttachTrailer : public GameEventListenerMB {
public:
    std::shared_ptr<GameEvent> onTrailerAttached;  ///< Optional.
    Engine::Ref<Engine::Trailer> truckTrailer;
    Engine::Ref<Engine::VehicleCameraConfig> CameraConfig;  ///< Optional.
    Engine::Vec3 offsetFromCar;                             ///< In world axes.
    bool autoAttach = false;                                ///< The event couples.
    bool dontAttach = false;                                ///< The trigger does not.

    void OnEventRaised() override;
    void Initiate();

protected:
    void OnColliderEntered(Engine::Collider& other) override;

private:
    Engine::Routine AttachRoutine(Engine::Ref<Engine::CarController> vehicle);

    Engine::RoutineHandle attaching;
};

/// Uncouples a trailer when its event is raised. The camera stands still for a second and then follows the truck.
class DetachTrailer : public GameEventListenerMB {
public:
    Engine::Ref<Engine::Trailer> truckTrailer;
    Engine::Ref<AttachTrailer> attachTrailer;  ///< Its trigger couples no more afterwards.
    Engine::Signal<> toInvokeOnRaise;

    void OnEventRaised() override;
    void ResetCamera();
};

}  // namespace Vrell
