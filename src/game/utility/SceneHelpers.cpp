/*
 * Bodies of small scene components set off by events or lifecycle hooks: one lowers a camera's
 * priority after a delay, one hides its object while offline, one swaps a mesh's material and one
 * copies another object's placement.
 */
#include "game/utility/SceneHelpers.h"

#include "engine/cameras/VirtualCamera.h"
#include "engine/platform/Device.h"
#include "engine/render/MeshRenderer.h"

using namespace Engine;

namespace Vrell {

void Deprioritize::LowerPriorityInTime(float afterTime) {
    CallLater("Deprio", &Deprioritize::Deprio, afterTime);
}

void Deprioritize::Deprio() {
    Require<VirtualCamera>().priority = 0;
}

void NetworkReachabilityDisabler::OnEnable() {
    if (!Device::IsOnline()) Owner().SetActive(false);
}

void SurfaceMatChange::ChangeMaterialOfSurface() {
    if (mesh) mesh->material = material;
}

void TransformUtil::SetPositionAndRotation(const Transform* targetPosition) {
    if (targetPosition) GetTransform().SetPositionAndRotation(targetPosition->Position(), targetPosition->Rotation());
}

}  // namespace Vrell
