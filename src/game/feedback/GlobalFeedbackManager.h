/*
 * Holds the effects that content assigns and the handlers that choose among them. Each handler
 * answers a hub event, which the manager hears from OnEnable until OnDisable. Most play one fixed
 * field; headlights and seatbelt pick one of two by the new state, and a completed mission step
 * picks by its type. The left, right and double indicator effects exclude each other.
 */
#pragma once

#include <string>

#include "engine/motion/FeedbackPlayer.h"
#include "game/utility/VrellSingleton.h"

namespace Vrell::LevelArchitecture {

/// Plays an effect for each event of the hub that deserves one, in the menus and on the road alike. An event whose
/// field is empty passes in silence.
class GlobalFeedbackManager : public Utils::VrellSingleton<GlobalFeedbackManager> {
public:
    using Effect = Engine::Ref<Engine::FeedbackPlayer>;

    Effect missionCompletedFeedback;
    Effect missionFailedFeedback;

    Effect insufficientFundsFeedback;
    // Played for a bought vehicle and for an upgrade alike.
    Effect purchaseSuccessFeedback;

    Effect checkpointReachedFeedback;
    // This one and the next are chosen by the type of the completed step, not by its name.
    Effect triggerObjectiveStepFeedback;
    Effect externalTriggerStepFeedback;

    Effect engineToggledFeedback;
    // The three indicator fields are stopped together before one of them starts.
    Effect indicatorLeftFeedback;
    Effect indicatorRightFeedback;
    Effect indicatorDoubleFeedback;
    // Played when the event carries true; the next field answers false.
    Effect headlightsOnFeedback;
    Effect headlightsOffFeedback;
    Effect wiperToggledFeedback;
    Effect hornPressedFeedback;
    Effect vehicleHitFeedback;
    // Answers OnDestinationReached.
    Effect onParkingCompleteFeedback;

    Effect nosStartFeedback;
    Effect nosStopFeedback;

    Effect seatbeltOnFeedback;
    Effect seatbeltOffFeedback;
    Effect rulesViolationFeedback;
    Effect rulesFollowingFeedback;
    Effect bonusCashFeedback;
    Effect bonusFuelFeedback;
    Effect bonusServiceFeedback;

    void PlayMissionCompletedFeedback() { Play(missionCompletedFeedback); }
    void PlayMissionFailedFeedback() { Play(missionFailedFeedback); }
    void PlayInsufficientFundsFeedback() { Play(insufficientFundsFeedback); }
    void PlayPurchaseSuccessFeedback() { Play(purchaseSuccessFeedback); }
    // Leaves out the index and total that the event carries, so every checkpoint sounds the same
    // effect.
    void PlayCheckpointReachedFeedback() { Play(checkpointReachedFeedback); }
    void PlayEngineToggledFeedback() { Play(engineToggledFeedback); }
    void PlayWiperToggledFeedback() { Play(wiperToggledFeedback); }
    void PlayHornPressedFeedback() { Play(hornPressedFeedback); }
    void PlayVehicleHitFeedback() { Play(vehicleHitFeedback); }
    void PlayParkingCompleteFeedback() { Play(onParkingCompleteFeedback); }
    void PlayNOSStartedFeedback() { Play(nosStartFeedback); }
    void PlayNOSStoppedFeedback() { Play(nosStopFeedback); }
    void PlayRulesViolationFeedback() { Play(rulesViolationFeedback); }
    void PlayRulesFollowingFeedback() { Play(rulesFollowingFeedback); }
    void PlayBonusCashFeedback() { Play(bonusCashFeedback); }
    void PlayBonusFuelFeedback() { Play(bonusFuelFeedback); }
    void PlayBonusServiceFeedback() { Play(bonusServiceFeedback); }

    void HandleMissionStepCompleted(const std::string& stepName, const std::string& stepType);
    // Depends on the value announced, not on a change: announcing true twice plays the "on" effect
    // twice.
    void PlayHeadlightsToggledFeedback(bool isOn) { Play(isOn ? headlightsOnFeedback : headlightsOffFeedback); }
    void PlaySeatbeltToggledFeedback(bool isOn) { Play(isOn ? seatbeltOnFeedback : seatbeltOffFeedback); }

    // These loop, so only one of them runs at a time.
    void PlayIndicatorLeftFeedback() { PlayIndicator(indicatorLeftFeedback); }
    void PlayIndicatorRightFeedback() { PlayIndicator(indicatorRightFeedback); }
    void PlayIndicatorDoubleFeedback() { PlayIndicator(indicatorDoubleFeedback); }
    // Has no effect of its own to play; it only silences the other three.
    void PlayIndicatorsOffFeedback() { StopAllIndicatorFeedbacks(); }
    void StopAllIndicatorFeedbacks();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The one place that checks for an empty field before playing.
    static void Play(const Effect& effect);
    void PlayIndicator(const Effect& effect);
};

}  // namespace Vrell::LevelArchitecture
