/*
 * Decides which virtual camera is shown by numbering priorities from the order of a list. Push,
 * Pop and PopulateFromScene edit the list and then call Renumber, which overwrites the priority of
 * every entry; a priority set by hand on a stacked camera lasts only until then.
 */
#include "game/cameras/GlobalCameraStack.h"

#include "engine/core/Log.h"
#include "game/utility/FirstInstance.h"

using namespace Engine;

namespace Vrell::LevelArchitecture {

void GlobalCameraStack::Push(VirtualCamera* camera) {
    if (!camera) return;
    // Removing first keeps each camera in the list once. With A, B, C at 100, 101, 102, pushing A
    // again gives B 100, C 101 and A 102.
    Remove(camera);
    stack.emplace_back(camera);
    Renumber();
}

void GlobalCameraStack::Pop(VirtualCamera* camera) {
    // A camera that is not in the stack keeps its priority.
    if (!camera || !Remove(camera)) return;
    camera->priority = 0;
    Renumber();
}

void GlobalCameraStack::Clear() {
    for (VirtualCamera* camera : stack) {
        if (camera) camera->priority = 0;
    }
    stack.clear();
}

void GlobalCameraStack::PopulateFromScene() {
    int added = 0;
    for (VirtualCamera* camera : FindAll<VirtualCamera>(Inactive::Include)) {
        if (std::find(stack.begin(), stack.end(), camera) != stack.end()) continue;
        stack.emplace_back(camera);
        ++added;
    }
    Renumber();
    Log::Info("[GlobalCameraStack] Populated {} new cameras from the scene. Total in stack: {}", added, stack.size());
}

Camera* GlobalCameraStack::GetCameraBrain() {
    if (!cameraBrain) cameraBrain = FindFirst<CameraBrain>();
    return cameraBrain ? cameraBrain->OutputCamera() : nullptr;
}

void GlobalCameraStack::OnCreate() {
    Utils::ClaimInstance(instance, *this);
}

bool GlobalCameraStack::Remove(const VirtualCamera* camera) {
    return std::erase(stack, camera) > 0;
}

void GlobalCameraStack::Renumber() {
    // Empty references are dropped first, so the loop can dereference every entry and the numbers
    // have no gaps.
    Remove(nullptr);
    int priority = basePriority;
    for (VirtualCamera* camera : stack) camera->priority = priority++;
}

}  // namespace Vrell::LevelArchitecture
