#pragma once

#include "engine/vehicle/CarController.h"

namespace Vrell::LevelArchitecture {

/// What the parking and the stunts rules share: they fail the mission, and tune the vehicle when it is spawned.
class ModeRules : public Engine::Component {
public:
    /// Ready before a mission that starts in the same frame.
    static constexpr int kExecutionOrder = -10;

    bool overrideCameraConfig = false;  ///< Give the vehicle's chase camera the framing below.
    float tpsDistance = 6;
    float tpsHeight = 4;
    float tpsPitchAngle = 10;
    float tpsYawAngle = 0;

    /// Starts a run, with the limits of the selected level if the catalogue has it.
    virtual void InitializeMode() = 0;
    static void TriggerFailure();

protected:
    void OnEnable() override;
    void OnFirstFrame() override { InitializeMode(); }
    void OnDisable() override;

    virtual void HandlePlayerSpawned(Engine::CarController* vehicle) = 0;
    void Tune(Engine::CarController& vehicle, float maxSpeed, float engineTorque) const;
};

}  // namespace Vrell::LevelArchitecture
