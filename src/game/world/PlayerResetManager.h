#pragma once

#include "engine/scene/SceneObject.h"

namespace Engine {
class CarController;
}

namespace Vrell::LevelArchitecture {

/// Puts the player's vehicle back on the road when the hub asks for it.
class PlayerResetManager : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> defaultSpawnPoint;  ///< Optional.

    static PlayerResetManager* Instance() { return instance; }

    Engine::Transform* CurrentCheckpoint() const { return currentCheckpoint; }
    void SetCurrentCheckpoint(Engine::Transform* checkpoint) { currentCheckpoint = checkpoint; }

    void ResetCar();
    /// The checkpoint cleared last, else the default spawn point, else where the first vehicle appeared.
    Engine::Transform* GetResetTarget() const;
    /// Only the first call counts.
    void RecordSpawnPoint(const Engine::CarController& vehicle);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    void HandleCheckpointUpdated(Engine::Transform* checkpointTransform);
    void HandlePlayerSpawned(const Engine::CarController* vehicle);

    static inline Engine::Ref<PlayerResetManager> instance;
    Engine::Ref<Engine::Transform> currentCheckpoint;
    Engine::Ref<Engine::SceneObject> fallbackSpawnAnchor;
    bool hasRecordedInitialSpawn = false;
};

}  // namespace Vrell::LevelArchitecture
