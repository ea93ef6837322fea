#pragma once

#include "game/mission/MissionStep.h"

namespace Vrell::LevelArchitecture::MissionSystem::Steps {

/// Spawns the player's vehicle. Without a `PlayerVehicleManager` or a spawn point the mission goes no further.
class SpawnPlayerTruckStep : public MissionStep {
public:
    /// When unset, the mission's own `VehicleSpawnPoint`, or else any that is active.
    Engine::Ref<Engine::Transform> spawnPoint;

    void StartStep() override;

private:
    void ResolveSpawnPoint();
};

/// Puts the showroom model of the player's vehicle on display.
class SpawnMainMenuTruckStep : public MissionStep {
public:
    Engine::Ref<Engine::Transform> spawnPoint;
    bool parentToSpawnPoint = false;

    void StartStep() override;
};

class DespawnPlayerTruckStep : public MissionStep {
public:
    void StartStep() override;
};

}  // namespace Vrell::LevelArchitecture::MissionSystem::Steps
