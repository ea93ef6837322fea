#pragma once

#include <memory>

#include "engine/cameras/VirtualCamera.h"
#include "game/events/GameEvent.h"
#include "game/machines/IInteractiveVehicle.h"

namespace Vrell {

/// A tower crane, with the axes "rotate", "slide" and "winch". It needs no arming.
class staticCraneController : public Engine::Component, public LevelArchitecture::MissionSystem::IInteractiveVehicle {
public:
    // For whoever builds a job around the crane; it reads none of the three itself.
    bool isInitiated = false;
    Engine::Ref<Engine::VirtualCamera> toUseCamera;
    std::shared_ptr<GameEvent> onStartOperation;

    Engine::Ref<Engine::Transform> rotationBody;  ///< Turns about its own Z axis, backwards for a positive input.
    Engine::Ref<Engine::Transform> slidingBody;   ///< The trolley, which runs along its local Z.
    Engine::Ref<Engine::Transform> rope;          ///< Its local scale in Y is its length.

    float rotationSpeed = 0;  ///< Degrees a second.
    float slidingSpeed = 0;
    float ropeMovementSpeed = 0;

    float slidingBodyFarLimit = 0;
    float slidingBodyNearLimit = 0;
    float ropeUpLimit = 0;
    float ropeDownLimit = 0;

    // An axis that is not allowed neither moves nor gets a slider.
    bool allowRotation = true;
    bool allowSliding = true;
    bool allowWinching = true;

    /// Runs the trolley in and winds the rope up.
    void resetCrane() { StartRoutine(resetCraneLoop()); }

    LevelArchitecture::MissionSystem::VehicleControlConfig GetControlConfig() const override;
    void SetAxisInput(const std::string& controlId, float value) override;

protected:
    void OnFrame() override;

private:
    Engine::Routine resetCraneLoop();

    float rotateInput = 0;
    float slideInput = 0;
    float winchInput = 0;
};

}  // namespace Vrell
