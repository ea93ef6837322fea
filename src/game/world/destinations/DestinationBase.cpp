/*
 * Lets only the player's colliders through to the derived zone, and carries out what completing it
 * sets off: effect, event, camera and finally the notice to the hub.
 */
#include "game/world/destinations/DestinationBase.h"

#include "engine/physics/Collider.h"
#include "game/cameras/GlobalCameraStack.h"
#include "game/events/GameEventSystem.h"
#include "game/utility/Layers.h"

using namespace Engine;

namespace Vrell {

void DestinationBase::OnColliderEntered(Collider& other) {
    if (!reached && IsPlayer(other.Owner())) OnPlayerEnteredZone(other);
}

void DestinationBase::CompleteLevel(Transform* playerTransform) {
    // Set before anything is raised, so that a collider entering in the meantime finds the zone
    // already done.
    reached = true;
    if (auto* zone = GetComponent<Collider>()) zone->SetEnabled(false);
    if (completeEffect) completeEffect->SetActive(true);
    if (onDoneEvent) onDoneEvent->Raise();
    if (cam) {
        if (playerTransform) cam->lookAt = playerTransform;
        if (auto* cameras = LevelArchitecture::GlobalCameraStack::Instance()) cameras->Push(cam);
        cam->Owner().SetActive(true);
    }
    // Comes last because its listeners may switch this zone off.
    UI::GameEventSystem::TriggerDestinationReached(&GetTransform());
}

}  // namespace Vrell
