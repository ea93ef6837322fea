/*
 * Swaps scenery to a see-through material while it is inside the trigger, and back when it leaves.
 * CameraOcclude receives the collider events and passes them to the OccludeWhenPointed on the
 * collider's object; colliders without one are ignored.
 */
#include "game/cameras/CameraOcclude.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/vehicle/PlayerCamera.h"

using namespace Engine;

namespace Vrell {

void OccludeWhenPointed::ChangeMatAlpha() {
    // Only the starting material is replaced, so a second entry, or a material set by other code,
    // changes nothing.
    if (renderer && transparentMaterial && renderer->material == startingMaterial) {
        renderer->material = transparentMaterial;
    }
}

void OccludeWhenPointed::ReturnMat() {
    if (renderer) renderer->material = startingMaterial;
}

void OccludeWhenPointed::OnFirstFrame() {
    renderer = GetComponent<MeshRenderer>();
    if (!renderer) return;
    startingMaterial = renderer->material;
    transparentMaterial = Resources::Load<Material>(kTransparentMaterial);
}

void CameraOcclude::OnFirstFrame() {
    if (!_Camera) _Camera = PlayerCamera::Active();
    // Wall avoidance is switched off because fading the scenery takes its place.
    if (_Camera) _Camera->avoidWalls = false;
}

void CameraOcclude::OnColliderEntered(Collider& other) {
    if (auto* scenery = other.GetComponent<OccludeWhenPointed>()) scenery->ChangeMatAlpha();
}

void CameraOcclude::OnColliderExited(Collider& other) {
    if (auto* scenery = other.GetComponent<OccludeWhenPointed>()) scenery->ReturnMat();
}

}  // namespace Vrell
