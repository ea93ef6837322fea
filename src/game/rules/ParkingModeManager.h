#pragma once

#include "game/rules/ModeRules.h"

namespace Vrell::LevelArchitecture {

/// Counts the hits of a parking level, and fails it when they reach the allowance. The first one created wins.
class ParkingModeManager : public ModeRules {
public:
    int totalHitsAllowed = 5;      ///< The selected level's, from the first frame on.
    bool enableOverrides = false;  ///< Tune the spawned vehicle, and its camera if that is asked for too.
    float parkingMaxSpeed = 200;
    float parkingEngineTorque = 4000;

    static ParkingModeManager* Instance() { return instance; }

    int HitsCount() const { return hitsCount; }
    bool IsParkingModeActive() const { return isCounting; }

    void InitializeMode() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void HandlePlayerSpawned(Engine::CarController* vehicle) override;

private:
    void HandleVehicleHit();

    static inline Engine::Ref<ParkingModeManager> instance;
    int hitsCount = 0;
    bool isCounting = false;
};

}  // namespace Vrell::LevelArchitecture
