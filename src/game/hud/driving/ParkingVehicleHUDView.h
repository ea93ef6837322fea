#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/text/Text.h"
#include "game/views/VrellPlainView.h"

namespace Vrell::UI::GamePlay::HUD {

/// The panel of a parking level: hits left, stars, advice about the bay and the parking camera's picture.
class ParkingVehicleHUDView : public VrellPlainView {
public:
    // Each is optional.
    Engine::Ref<Engine::RawImage> parkingCameraImage;
    Engine::Ref<Engine::Text> hitsCountText;
    Engine::Ref<Engine::Image> starsFillImage;
    Engine::Ref<Engine::Text> miniToastText;
    Engine::Ref<Engine::CanvasGroup> miniToastCanvasGroup;  ///< Without it the text is switched on and off.
    // Seconds of game time.
    float fadeDuration = 0.3f;
    float displayDuration = 3;

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    void InitializeLevelLimits();
    void UpdateHitsUI();
    void UpdateStarsUI();
    void UpdateHUDImmediate();
    Engine::Routine DeferredUpdateOnHit();

    void HandlePlayerEnteredZone() { ShowToast("ALIGN VEHICLE", true); }
    void HandlePlayerExitedZone() { HideToast(); }
    void HandleReverseRequired() { ShowToast("PLEASE REVERSE", false); }
    void HandlePrecisionRequired() { ShowToast("PARK PRECISELY", true); }
    void HandlePrecisionClosed() { HideToast(); }
    void HandleParkingCompleted();
    void HandleVehicleHit();
    void HandleCameraStateChanged(bool active);

    void ShowToast(std::string_view message, bool isPersistent);
    void HideToast();
    Engine::Routine ToastSequence(bool isPersistent);
    void FadeToast(bool shown);

    int totalHits = 0;
    int hitsLeft = 0;
    int threeStarLimit = 0;
    int twoStarLimit = 1;
    Engine::RoutineHandle toastRoutine;
};

}  // namespace Vrell::UI::GamePlay::HUD
