#pragma once

#include <vector>

#include "engine/cameras/CameraBrain.h"

namespace Vrell::LevelArchitecture {

/// The scene's stack of virtual cameras: whoever wants the view pushes a camera, and pops it when done. The stack
/// numbers their priorities so that the one pushed last is shown.
class GlobalCameraStack : public Engine::Component {
public:
    Engine::Ref<Engine::CameraBrain> cameraBrain;  ///< Found on first use when unset.
    int basePriority = 100;                        ///< Of the bottom entry; each one above it gets 1 more.

    static GlobalCameraStack* Instance() { return instance; }

    /// A camera that is in the stack already moves to the top.
    void Push(Engine::VirtualCamera* camera);
    /// Takes the camera out wherever it stands, and gives it priority 0.
    void Pop(Engine::VirtualCamera* camera);
    void Clear();
    /// Appends every virtual camera of the loaded scenes, active or not, that is not in the stack yet.
    void PopulateFromScene();

    /// The camera that the brain draws with; none without a brain.
    Engine::Camera* GetCameraBrain();

protected:
    void OnCreate() override;

private:
    bool Remove(const Engine::VirtualCamera* camera);
    void Renumber();

    static inline Engine::Ref<GlobalCameraStack> instance;
    std::vector<Engine::Ref<Engine::VirtualCamera>> stack;  ///< Bottom first.
};

}  // namespace Vrell::LevelArchitecture
