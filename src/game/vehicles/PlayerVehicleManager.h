#pragma once

#include "engine/vehicle/CarController.h"

namespace Vrell::LevelArchitecture::MissionSystem {

/// Puts the vehicle that the player has chosen into the level. The first one created wins.
class PlayerVehicleManager : public Engine::Component {
public:
    bool registerAsPlayer = true;  ///< The camera and the controls go to it.
    bool isControllable = true;
    bool startEngine = false;

    static PlayerVehicleManager* Instance() { return instance; }

    /// Null, with an error logged, when the catalogue has nothing to drive. An earlier vehicle stays in the scene.
    Engine::CarController* SpawnPlayerTruck(const Engine::Transform& spawnPoint);
    Engine::CarController* GetSpawnedTruck() const { return spawnedTruck; }
    void DespawnPlayerTruck();

protected:
    void OnCreate() override;

private:
    static inline Engine::Ref<PlayerVehicleManager> instance;
    Engine::Ref<Engine::CarController> spawnedTruck;
};

}  // namespace Vrell::LevelArchitecture::MissionSystem

namespace Vrell::LevelArchitecture::GameSession {

/// Marks where the player's vehicle appears, and which way it faces.
class VehicleSpawnPoint : public Engine::Component {};

}  // namespace Vrell::LevelArchitecture::GameSession
