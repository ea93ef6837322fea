/*
 * Turns parking events into a hit counter, a row of stars, short messages and a camera picture.
 * The handlers are subscribed while the view is enabled, and the first frame hides picture and
 * message and reads the level's limits. A hit ends in UpdateHUDImmediate, which works out hitsLeft
 * anew and redraws counter and stars from it. Messages pass through ShowToast, where the single
 * toastRoutine lets a new message cancel the timing of the last.
 */
#include "game/hud/driving/ParkingVehicleHUDView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/UiTween.h"
#include "game/events/GameEventSystem.h"
#include "game/hud/driving/StarGauge.h"
#include "game/profile/Selection.h"
#include "game/rules/ParkingModeManager.h"

using namespace Engine;
using namespace Vrell::LevelArchitecture;

namespace Vrell::UI::GamePlay::HUD {

void ParkingVehicleHUDView::OnEnable() {
    using Self = ParkingVehicleHUDView;
    GameEventSystem::OnPlayerEnteredParkingZone.Subscribe(this, &Self::HandlePlayerEnteredZone);
    GameEventSystem::OnPlayerExitedParkingZone.Subscribe(this, &Self::HandlePlayerExitedZone);
    GameEventSystem::OnParkingReverseRequired.Subscribe(this, &Self::HandleReverseRequired);
    GameEventSystem::OnParkingPrecisionRequired.Subscribe(this, &Self::HandlePrecisionRequired);
    GameEventSystem::OnParkingPrecisionClosed.Subscribe(this, &Self::HandlePrecisionClosed);
    GameEventSystem::OnDestinationReached.Subscribe(this, &Self::HandleParkingCompleted);
    GameEventSystem::OnVehicleHit.Subscribe(this, &Self::HandleVehicleHit);
    GameEventSystem::OnParkingCameraStateChanged.Subscribe(this, &Self::HandleCameraStateChanged);
}

void ParkingVehicleHUDView::OnFirstFrame() {
    HandleCameraStateChanged(false);
    // The alpha is set directly, so that no fade-out is seen as the panel opens.
    if (miniToastCanvasGroup) {
        miniToastCanvasGroup->alpha = 0;
    } else {
        FadeToast(false);
    }
    InitializeLevelLimits();
}

// Each subscription made in OnEnable needs its match here, or a disabled view would go on handling
// the event.
void ParkingVehicleHUDView::OnDisable() {
    GameEventSystem::OnPlayerEnteredParkingZone.UnsubscribeAll(this);
    GameEventSystem::OnPlayerExitedParkingZone.UnsubscribeAll(this);
    GameEventSystem::OnParkingReverseRequired.UnsubscribeAll(this);
    GameEventSystem::OnParkingPrecisionRequired.UnsubscribeAll(this);
    GameEventSystem::OnParkingPrecisionClosed.UnsubscribeAll(this);
    GameEventSystem::OnDestinationReached.UnsubscribeAll(this);
    GameEventSystem::OnVehicleHit.UnsubscribeAll(this);
    GameEventSystem::OnParkingCameraStateChanged.UnsubscribeAll(this);
}

void ParkingVehicleHUDView::InitializeLevelLimits() {
    if (const auto* rules = ParkingModeManager::Instance()) {
        totalHits = rules->totalHitsAllowed;
        hitsLeft = std::max(totalHits - rules->HitsCount(), 0);
    }
    if (const auto level = Selection::Level()) {
        threeStarLimit = level->threeStarPenaltyLimit;
        twoStarLimit = level->twoStarPenaltyLimit;
    }
    UpdateHitsUI();
    UpdateStarsUI();
}

void ParkingVehicleHUDView::UpdateHitsUI() {
    if (hitsCountText) hitsCountText->SetText(fmt::format("{}/{}", hitsLeft, totalHits));
}

void ParkingVehicleHUDView::UpdateStarsUI() {
    // The penalty is the number of hits used up: with 5 allowed and 3 left, 2 is measured against
    // the star limits.
    ShowStars(starsFillImage.Get(), totalHits - hitsLeft, threeStarLimit, twoStarLimit);
}

void ParkingVehicleHUDView::UpdateHUDImmediate() {
    const auto* rules = ParkingModeManager::Instance();
    // With rules the figure is recomputed from their count, so two updates after two hits in one
    // frame agree on the result. Without rules each call takes one hit off, down to 0.
    hitsLeft = std::max(rules ? rules->totalHitsAllowed - rules->HitsCount() : hitsLeft - 1, 0);
    UpdateHitsUI();
    UpdateStarsUI();
}

/// The rules hear the same event, perhaps after this view does.
Routine ParkingVehicleHUDView::DeferredUpdateOnHit() {
    co_await NextFrame();
    UpdateHUDImmediate();
}

void ParkingVehicleHUDView::HandleParkingCompleted() {
    HandleCameraStateChanged(false);
    ShowToast("PARKED SUCCESSFULLY", false);
}

void ParkingVehicleHUDView::HandleVehicleHit() {
    if (Owner().IsActiveInHierarchy()) {
        StartRoutine(DeferredUpdateOnHit());
    } else {
        UpdateHUDImmediate();
    }
}

void ParkingVehicleHUDView::HandleCameraStateChanged(bool active) {
    if (parkingCameraImage) parkingCameraImage->Owner().SetActive(active);
}

void ParkingVehicleHUDView::ShowToast(std::string_view message, bool isPersistent) {
    if (!miniToastText) return;
    miniToastText->SetText(message);
    // Stopping the earlier routine keeps its pending fade-out from hiding the new message too
    // soon.
    toastRoutine.Stop();
    toastRoutine = StartRoutine(ToastSequence(isPersistent));
}

void ParkingVehicleHUDView::HideToast() {
    toastRoutine.Stop();
    FadeToast(false);
}

Routine ParkingVehicleHUDView::ToastSequence(bool isPersistent) {
    FadeToast(true);
    // A persistent message stays until HideToast or until a later, timed message fades out.
    if (isPersistent) co_return;
    // The wait starts along with the fade-in, which is not awaited: with the defaults, 0.3 of the
    // 3 seconds go to fading in.
    co_await Seconds(displayDuration);
    FadeToast(false);
}

void ParkingVehicleHUDView::FadeToast(bool shown) {
    if (miniToastCanvasGroup) {
        // A fade still running is ended first, or two tweens would drive the same alpha.
        Tween::KillAll(*miniToastCanvasGroup);
        UiTween::Fade(*miniToastCanvasGroup, shown ? 1 : 0, fadeDuration);
    } else if (miniToastText) {
        miniToastText->Owner().SetActive(shown);
    }
}

}  // namespace Vrell::UI::GamePlay::HUD
