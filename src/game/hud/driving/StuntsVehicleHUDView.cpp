/*
 * Redraws the clock, stars and boost gauge of a stunt level on every frame. The star limits are
 * read once, on the first frame, and keep their defaults without a rules manager. The boost may
 * appear later, so OnFrame retries InitializeNos until a controller exists.
 */
#include "game/hud/driving/StuntsVehicleHUDView.h"

#include "engine/core/Log.h"
#include "game/events/GameEventSystem.h"
#include "game/hud/driving/StarGauge.h"
#include "game/rules/StuntsModeManager.h"
#include "game/vehicles/NosController.h"

using namespace Engine;
using namespace Vrell::LevelArchitecture;

namespace Vrell::UI::GamePlay::HUD {

namespace {

// Cuts to whole hundredths first, so that all three parts come from one integer: 83.456 seconds
// give 8345, shown as 01:23.45.
std::string ClockText(float seconds) {
    const int hundredths = static_cast<int>(seconds * 100);
    return fmt::format("{:02}:{:02}.{:02}", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
}

}  // namespace

void StuntsVehicleHUDView::OnFirstFrame() {
    InitializeLevelLimits();
    InitializeNos();
}

void StuntsVehicleHUDView::OnFrame() {
    if (!nosInitialized && NosController::Instance()) InitializeNos();
    UpdateUI();
}

void StuntsVehicleHUDView::InitializeLevelLimits() {
    if (const auto* rules = StuntsModeManager::Instance()) {
        threeStarLimit = rules->threeStarTimeLimit;
        twoStarLimit = rules->twoStarTimeLimit;
    }
    if (targetsText)
        targetsText->SetText(fmt::format("3 Stars: ≤ {:.0f}s\n2 Stars: ≤ {:.0f}s", threeStarLimit, twoStarLimit));
    UpdateUI();
}

void StuntsVehicleHUDView::InitializeNos() {
    // Set even without a button, which ends the retries in OnFrame.
    nosInitialized = NosController::Instance() != nullptr;
    if (!nosButton) return;
    nosButton->Owner().SetActive(nosInitialized);
    if (!nosInitialized) return;
    // Clearing drops every earlier subscriber, so one click raises a single request from here.
    nosButton->onClick.ClearSubscribers();
    nosButton->onClick.Subscribe(&GameEventSystem::TriggerNOSUseRequested);
}

void StuntsVehicleHUDView::UpdateUI() {
    const auto* rules = StuntsModeManager::Instance();
    const float elapsed = rules ? rules->ElapsedTime : 0;
    if (timerText) timerText->SetText(ClockText(elapsed));
    ShowStars(starsFillImage.Get(), elapsed, threeStarLimit, twoStarLimit);
    if (nosFillImage && NosController::Instance()) nosFillImage->SetFillAmount(NosController::Instance()->NosFuel());
}

}  // namespace Vrell::UI::GamePlay::HUD
