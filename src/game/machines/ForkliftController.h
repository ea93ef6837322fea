#pragma once

#include "engine/scene/SceneObject.h"
#include "game/machines/IInteractiveVehicle.h"

namespace Vrell {

/// Works a forklift's forks. A positive value on the axis "forks" lowers them, at a speed in proportion.
class ForkliftController : public Engine::Component, public LevelArchitecture::MissionSystem::IInteractiveVehicle {
public:
    Engine::Ref<Engine::Transform> forks;
    float operationSpeed = 0;  ///< Metres in a sixtieth of a second, at full deflection.
    float forkUpperLimit = 0;  ///< Of the forks' local Y.
    float forkLowerLimit = 0;

    /// Arms it for good. Until then, input is kept but moves nothing.
    void Initiate() { isInitiated = true; }

    LevelArchitecture::MissionSystem::VehicleControlConfig GetControlConfig() const override;
    void SetAxisInput(const std::string& controlId, float value) override;

protected:
    void OnFrame() override;

private:
    float forksInput = 0;  ///< Positive upwards.
    bool isInitiated = false;
};

}  // namespace Vrell
