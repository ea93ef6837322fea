#pragma once

#include <memory>

#include "engine/vehicle/PlayerCamera.h"
#include "engine/vehicle/Trailer.h"
#include "game/events/GameEvent.h"
#include "game/mission/MissionStep.h"
#include "game/steps/objectives/TriggerListener.h"

namespace Vrell::LevelArchitecture::MissionSystem {

/// Couples a trailer to the player's truck, at once or when the truck enters a trigger. It completes even when it
/// cannot.
class AttachTrailerStep : public MissionStep {
public:
    Engine::Ref<Engine::Trailer> truckTrailer;
    Engine::Vec3 offsetFromCar{0, 0, -10};                  ///< In the truck's space: where the trailer is put first.
    Engine::Ref<Engine::VehicleCameraConfig> cameraConfig;  ///< Optional; applied after coupling.
    bool autoAttach = true;                                 ///< Without waiting for the trigger.
    Engine::Ref<Engine::Collider> targetTrigger;            ///< The one on this object when unset.
    std::shared_ptr<GameEvent> onTrailerAttachedEvent;      ///< Optional.

    void Setup(MissionDirector& owningDirector) override;
    void StartStep() override;
    void EndStep() override;
    void Attach();

private:
    void ListenTo(Engine::SceneObject& trigger);
    void HandleTriggerEnter(Engine::Collider* other);
    Engine::Routine AutoAttachAfterDelay();
    Engine::Routine AttachRoutine(Engine::Ref<Engine::CarController> vehicle);

    Engine::Ref<TriggerListener> triggerListener;
    Engine::RoutineHandle attaching;
};

}  // namespace Vrell::LevelArchitecture::MissionSystem
