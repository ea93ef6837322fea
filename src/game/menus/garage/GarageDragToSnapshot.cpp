/*
 * Follows a press on the showroom from start to end. Pressing hides the groups and frees the
 * camera, and each frame adds to a timer that opens the photo view at the threshold. A shorter
 * press is undone on release; after the threshold, the photo view's closing brings the groups back
 * instead.
 */
#include "game/menus/garage/GarageDragToSnapshot.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "game/menus/customization/CustomizationCameraManager.h"
#include "game/menus/garage/GarageCameraView.h"
#include "game/views/GlobalViewStack.h"

using namespace Engine;

namespace Vrell::Gameplay {

void GarageDragToSnapshot::OnPointerDown(const PointerEvent& /*event*/) {
    if (isSnapshotViewOpen) return;
    isDragging = true;
    hasTriggeredSnapshot = false;
    dragTimer = 0;
    ToggleGroups(false);
    if (auto* cameras = CustomizationCameraManager::Instance()) cameras->ActivateFreeLookCamera();
}

void GarageDragToSnapshot::OnFrame() {
    if (!isDragging || hasTriggeredSnapshot || isSnapshotViewOpen) return;
    dragTimer += Time::UnscaledDelta();
    if (dragTimer >= holdTimeForSnapshot) TriggerSnapshotMode();
}

void GarageDragToSnapshot::OnPointerUp(const PointerEvent& /*event*/) {
    isDragging = false;
    // Once the photo view is open, letting go must not bring the interface back or revert the
    // camera under it.
    if (!hasTriggeredSnapshot && !isSnapshotViewOpen) StopLooking();
}

void GarageDragToSnapshot::TriggerSnapshotMode() {
    // The trigger flag stays set even if the push fails, so the same hold does not try again every
    // frame; the next press clears it.
    hasTriggeredSnapshot = isSnapshotViewOpen = true;
    UI::GlobalViewStack* stack = UI::GlobalViewStack::Instance();
    if (!stack) Log::Error("[GarageDragToSnapshot] No GlobalViewStack found! Please add it to the scene.");
    if (stack && stack->Push<UI::GarageCameraView>()) return;
    // No view will ever report that it has closed.
    isSnapshotViewOpen = false;
    StopLooking();
}

// The camera is not reverted here because GarageCameraView::OnPopped does so just before this
// call.
void GarageDragToSnapshot::OnSnapshotViewClosed() {
    ToggleGroups(true);
    isSnapshotViewOpen = false;
}

void GarageDragToSnapshot::ToggleGroups(bool show) {
    for (CanvasGroup* group : groupsToHide) {
        if (!group) continue;
        group->alpha = show ? 1 : 0;
        group->interactable = group->blocksRaycasts = show;
    }
}

void GarageDragToSnapshot::StopLooking() {
    ToggleGroups(true);
    CustomizationCameraManager::RevertIfPresent();
}

}  // namespace Vrell::Gameplay
