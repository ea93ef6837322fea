/*
 * Connects hub events to the manager's handlers while it is enabled. One table of pairs serves
 * both subscribing and unsubscribing, so the two can't drift apart. Most handlers end in Play,
 * which ignores an empty effect, while the indicator handlers first stop whichever indicator
 * effect is running.
 */
#include "game/feedback/GlobalFeedbackManager.h"

#include "game/events/GameEventSystem.h"

using namespace Engine;

namespace Vrell::LevelArchitecture {
namespace {

/// Calls `visit` with each event and its handler.
template <class Visit>
void ForEachEvent(Visit visit) {
    using Hub = UI::GameEventSystem;
    using Self = GlobalFeedbackManager;
    // A new effect needs its pair here as well as its field and handler. The handlers may take
    // fewer arguments than the event carries, as with OnCheckpointReached.
    visit(Hub::OnMissionCompleted, &Self::PlayMissionCompletedFeedback);
    visit(Hub::OnMissionFailed, &Self::PlayMissionFailedFeedback);
    visit(Hub::OnInsufficientFunds, &Self::PlayInsufficientFundsFeedback);
    visit(Hub::OnVehiclePurchased, &Self::PlayPurchaseSuccessFeedback);
    // Upgrades share the handler, and so the effect, of purchases.
    visit(Hub::OnVehicleUpgraded, &Self::PlayPurchaseSuccessFeedback);
    visit(Hub::OnCheckpointReached, &Self::PlayCheckpointReachedFeedback);
    visit(Hub::OnMissionStepCompleted, &Self::HandleMissionStepCompleted);
    visit(Hub::OnEngineToggled, &Self::PlayEngineToggledFeedback);
    visit(Hub::OnIndicatorLeft, &Self::PlayIndicatorLeftFeedback);
    visit(Hub::OnIndicatorRight, &Self::PlayIndicatorRightFeedback);
    visit(Hub::OnIndicatorDouble, &Self::PlayIndicatorDoubleFeedback);
    visit(Hub::OnIndicatorsOff, &Self::PlayIndicatorsOffFeedback);
    visit(Hub::OnHeadlightsToggled, &Self::PlayHeadlightsToggledFeedback);
    visit(Hub::OnWiperToggled, &Self::PlayWiperToggledFeedback);
    visit(Hub::OnHornPressed, &Self::PlayHornPressedFeedback);
    visit(Hub::OnVehicleHit, &Self::PlayVehicleHitFeedback);
    visit(Hub::OnDestinationReached, &Self::PlayParkingCompleteFeedback);
    visit(Hub::OnNOSStarted, &Self::PlayNOSStartedFeedback);
    visit(Hub::OnNOSStopped, &Self::PlayNOSStoppedFeedback);
    visit(Hub::OnSeatbeltStateChanged, &Self::PlaySeatbeltToggledFeedback);
    visit(Hub::OnRulesViolation, &Self::PlayRulesViolationFeedback);
    visit(Hub::OnRulesFollowing, &Self::PlayRulesFollowingFeedback);
    visit(Hub::OnBonusCashCollected, &Self::PlayBonusCashFeedback);
    visit(Hub::OnBonusFuelCollected, &Self::PlayBonusFuelFeedback);
    visit(Hub::OnBonusServiceCollected, &Self::PlayBonusServiceFeedback);
}

}  // namespace

void GlobalFeedbackManager::HandleMissionStepCompleted(const std::string& /*stepName*/, const std::string& stepType) {
    // The step's type arrives as text and must match exactly, including case. A step of another
    // type plays nothing.
    if (stepType == "TriggerObjectiveStep") Play(triggerObjectiveStepFeedback);
    if (stepType == "ExternalTriggerStep") Play(externalTriggerStepFeedback);
}

// Stops all three without tracking which one is playing. An effect that is added to the indicators
// must join this list, or it would keep running beside the next one.
void GlobalFeedbackManager::StopAllIndicatorFeedbacks() {
    for (const Effect& effect : {indicatorLeftFeedback, indicatorRightFeedback, indicatorDoubleFeedback}) {
        if (effect) effect->StopFeedbacks();
    }
}

void GlobalFeedbackManager::OnEnable() {
    ForEachEvent([this](auto& event, auto handler) { event.Subscribe(this, handler); });
}

void GlobalFeedbackManager::OnDisable() {
    ForEachEvent([this](auto& event, auto handler) { event.Unsubscribe(this, handler); });
}

void GlobalFeedbackManager::Play(const Effect& effect) {
    if (effect) effect->PlayFeedbacks();
}

void GlobalFeedbackManager::PlayIndicator(const Effect& effect) {
    // Stopping comes first, or it would also end the effect that is about to start. With an empty
    // effect the others still stop.
    StopAllIndicatorFeedbacks();
    Play(effect);
}

}  // namespace Vrell::LevelArchitecture
