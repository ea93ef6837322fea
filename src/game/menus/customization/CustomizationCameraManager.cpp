/*
 * Chooses which showroom camera is live. A category number is mapped to a camera, which takes over
 * from the one held in `activeCam`; reverting hands over to the default camera and clears that
 * field. The handover goes through the global camera stack when there is one and otherwise sets
 * priorities directly. Separately, the preview rig is placed beside a part and given a priority
 * above both fallback values.
 */
#include "game/menus/customization/CustomizationCameraManager.h"

#include "engine/core/Log.h"
#include "game/cameras/GlobalCameraStack.h"
#include "game/events/GameEnums.h"
#include "game/utility/FirstInstance.h"

using namespace Engine;
using Vrell::LevelArchitecture::GlobalCameraStack;

namespace Vrell {
namespace {

// For a scene without a camera stack.
constexpr int kIdlePriority = 10;
constexpr int kShownPriority = 20;

constexpr int kPreviewPriority = 100;

}  // namespace

void CustomizationCameraManager::OnCreate() {
    Utils::ClaimInstance(instance, *this);
}

void CustomizationCameraManager::RevertIfPresent() {
    if (instance) instance->RevertToDefaultCamera();
}

VirtualCamera* CustomizationCameraManager::CameraFor(int category) const {
    switch (static_cast<CustomizationCategory>(category)) {
        case CustomizationCategory::BodyPaint: return bodyPaintCam;
        case CustomizationCategory::Rims:
        case CustomizationCategory::RimsPaint:
        case CustomizationCategory::CaliperPaint: return rimsCam;
        case CustomizationCategory::WindowPaint: return windowCam;
        case CustomizationCategory::Spoiler: return spoilerCam;
        case CustomizationCategory::NumberPlate: return numberPlateCam;
    }
    // A number outside the enumeration ends here. `PushCustomizationCamera` ignores the null, so
    // the current camera stays.
    return nullptr;
}

void CustomizationCameraManager::ActivateCamera(int category) {
    PushCustomizationCamera(CameraFor(category));
}

void CustomizationCameraManager::ActivateFreeLookCamera() {
    PushCustomizationCamera(freeLookCam);
    if (freeLookCam) freeLookCam->InvalidatePreviousState();
}

void CustomizationCameraManager::PushCustomizationCamera(VirtualCamera* newCam) {
    if (!newCam) return;
    if (!GlobalCameraStack::Instance()) {
        Log::Warning(
            "CustomizationCameraManager: No GlobalCameraStack instance found. Falling back to hardcoded priorities.");
    }
    // `HandOverTo` reads `activeCam` as the outgoing camera, so the field may change only
    // afterwards.
    HandOverTo(newCam);
    activeCam = newCam;
}

void CustomizationCameraManager::RevertToDefaultCamera() {
    HandOverTo(defaultCam);
    activeCam = nullptr;
    Log::Info("[CustomizationCameraManager] Reverted to default camera.");
}

void CustomizationCameraManager::HandOverTo(VirtualCamera* next) {
    if (GlobalCameraStack* stack = GlobalCameraStack::Instance()) {
        if (activeCam && activeCam != next) stack->Pop(activeCam);
        if (next) stack->Push(next);
        return;
    }
    // Lowering comes before raising, so that a camera that is both outgoing and next ends at 20,
    // not at 10.
    if (VirtualCamera* shown = activeCam ? activeCam : defaultCam) shown->priority = kIdlePriority;
    if (next) next->priority = kShownPriority;
}

void ModificationCameraPreview::InitiateCamera(Transform& positionObj) {
    Owner().SetActive(true);
    dollyPosition->SetPositionAndRotation(positionObj.Position() + offset, AngleAxis(90, kUp) * positionObj.Rotation());
    virtualCamera->lookAt = positionObj;
    // Parented only once it is placed, and keeping its world pose: the offset is applied in world
    // axes, yet the rig follows the part from then on.
    dollyPosition->SetParent(&positionObj, Keep::World);
    virtualCamera->priority = kPreviewPriority;
}

}  // namespace Vrell
