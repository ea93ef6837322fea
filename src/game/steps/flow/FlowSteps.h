#pragma once

#include <vector>

#include "engine/cameras/VirtualCamera.h"
#include "game/mission/MissionStep.h"

// Steps that shape a mission's flow and have no objective of their own.

namespace Vrell::LevelArchitecture::MissionSystem {

/// Waits for some game time.
class DelayStep : public MissionStep {
public:
    float delayInSeconds = 2;
    Engine::Ref<Engine::VirtualCamera> focusCamera;  ///< Shown meanwhile; optional.

    void StartStep() override;
    void UpdateStep() override;
    void EndStep() override;

private:
    float timer = 0;
};

/// Waits for whatever is wired to `Proceed`: a button, a trigger zone, a timeline.
class ExternalTriggerStep : public MissionStep {
public:
    void Proceed() { CompleteStep(); }
};

}  // namespace Vrell::LevelArchitecture::MissionSystem

namespace Vrell::LevelArchitecture::MissionSystem::Steps {

/// Waits until any destination is reached.
class DestinationCompleteStep : public MissionStep {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Switches the level's objects, in the order of its fields.
class InitializeLevelElementsStep : public MissionStep {
public:
    Engine::Ref<Engine::SceneObject> levelElements;  ///< Switched on.
    std::vector<Engine::Ref<Engine::SceneObject>> objectsToClose;
    std::vector<Engine::Ref<Engine::SceneObject>> objectsToOpen;
    Engine::Signal<> onInitializeEvents;

    void StartStep() override;
};

}  // namespace Vrell::LevelArchitecture::MissionSystem::Steps
