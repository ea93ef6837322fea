#pragma once

#include <string_view>

#include "engine/core/Maths.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class CarController;
}  // namespace Engine

namespace Vrell::LevelArchitecture {

/// Base of the components that look for something and hang their object under it. The object then goes with it.
class AutoAttach : public Engine::Component {
public:
    Engine::Vec3 localPositionOffset;
    Engine::Vec3 localRotationOffset;  ///< Euler angles.

protected:
    /// True at most once in half a second of game time.
    bool IsSearchDue();
    /// Attaches, then sends `message` with the host to the components of this object.
    void AttachTo(Engine::Component& host, std::string_view message);

private:
    float nextSearchTime = 0;
};

/// Keeps an effect or a sound with the camera that the game draws with.
class AutoAttachToMainCamera : public AutoAttach {
public:
    static constexpr std::string_view kAttachedMessage = "OnAttachedToCamera";

    bool keepChecking = false;  ///< Go on looking for a different camera after the first.

    Engine::Camera* TargetCamera() const { return targetCamera; }

protected:
    void OnFirstFrame() override { Search(); }
    void OnFrame() override;

private:
    void Search();

    Engine::Ref<Engine::Camera> targetCamera;
};

/// Keeps an object with the player's vehicle, also when that changes.
class AutoAttachToPlayerVehicle : public AutoAttach {
public:
    static constexpr std::string_view kAttachedMessage = "OnAttachedToPlayerVehicle";

    float attachDelay = 0.2f;                              ///< Seconds after a spawn or a change of vehicle.
    Engine::Ref<Engine::CarController> vehicleController;  ///< The vehicle attached to.

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override { FindAndAttachToPlayerVehicle(); }

private:
    void FindAndAttachToPlayerVehicle();
    void HandlePlayerSpawned(Engine::CarController* vehicle);
    void HandleVehicleChanged();
    Engine::Routine AttachWithDelay(Engine::Ref<Engine::CarController> vehicle);
    void Attach(Engine::CarController& vehicle);
};

}  // namespace Vrell::LevelArchitecture
