/*
 * Takes a photo of the screen without its interface and hands it to the device's gallery. The
 * shutter goes off at the press, a routine hides the interface group, waits for the frame to end,
 * captures and shows the group again, and the gallery's answer turns the shutter back on. Closing
 * pops the view when it is on a stack; otherwise it only deactivates the object and reverts the
 * camera.
 */
#include "game/menus/garage/GarageCameraView.h"

#include "engine/core/Log.h"
#include "engine/platform/WallClock.h"
#include "engine/render/Renderer.h"
#include "engine/services/Gallery.h"
#include "game/events/GameEventSystem.h"
#include "game/menus/OptionalParts.h"
#include "game/menus/customization/CustomizationCameraManager.h"
#include "game/menus/garage/GarageDragToSnapshot.h"

using namespace Engine;

namespace Vrell::UI {
namespace {

/// The view may have been closed by the time the gallery answers.
void SaveToGallery(const Bitmap& photo, const std::string& album, const Ref<Button>& shutter) {
    const std::string name = "Snapshot_" + WallClock::Format(WallClock::Now(), "%Y%m%d_%H%M%S");
    // The callback holds the shutter's reference instead of the view, and turns it on before
    // looking at the result, so a failed save does not leave it off.
    Gallery::Save(photo.EncodePng(), "image/png", {album, name}, [shutter](bool success, const std::string& error) {
        Parts::SetInteractable(shutter, true);
        if (!success) return Log::Error("[GarageCameraView] Failed to save snapshot: {}", error);
        Log::Info("[GarageCameraView] Successfully saved snapshot to device gallery!");
        GameEventSystem::TriggerStateChanged("SNAPSHOT_SAVED");
    });
}

}  // namespace

void GarageCameraView::OnCreate() {
    Parts::Bind(takeSnapshotButton, this, &GarageCameraView::TakeSnapshot);
    Parts::Bind(closeButton, this, &GarageCameraView::CloseView);
}

void GarageCameraView::TakeSnapshot() {
    Parts::SetInteractable(takeSnapshotButton, false);
    StartRoutine(CaptureAndSaveRoutine());
}

Routine GarageCameraView::CaptureAndSaveRoutine() {
    if (mainUiGroup) mainUiGroup->alpha = 0;
    // The changed alpha shows only once a frame has been drawn with it, so capturing without this
    // wait could still catch the interface.
    co_await EndOfFrame();
    const Bitmap photo = Renderer::Capture();
    if (mainUiGroup) mainUiGroup->alpha = 1;
    SaveToGallery(photo, albumName, takeSnapshotButton);
}

void GarageCameraView::CloseView() {
    if (isInStack()) return PopMe();
    Owner().SetActive(false);
    CustomizationCameraManager::RevertIfPresent();
}

void GarageCameraView::OnPopped() {
    VrellAnimatedView::OnPopped();
    CustomizationCameraManager::RevertIfPresent();
    if (auto* showroom = Gameplay::GarageDragToSnapshot::Instance()) showroom->OnSnapshotViewClosed();
}

}  // namespace Vrell::UI
