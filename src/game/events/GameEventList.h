/*
 * Holds one macro that calls EVENT or RECORDED for each row, so the code it yields depends on the
 * two macros a user passes in. The hub's header declares a signal and a trigger per row, its
 * source file defines the EVENT triggers, the invoker makes forwarding methods, and the bridge
 * makes enumerators and switch cases. Passing the same macro twice treats both kinds of row alike.
 * The parameter types are not declared here, so a user that expands the parameter lists must have
 * them declared first, while the bridge's header drops those lists and needs none of them.
 */
#pragma once

// Every event of the hub, listed once. `GameEventSystem`, `GameEventSystemInvoker` and `StaticEventToSOBridge` are all
// made from these rows, so a new event is one new row:
//
//     EVENT(reach, signal, trigger, (parameters), (their names))
//
// A RECORDED row is an event whose trigger also stores its argument; GameEventSystem.cpp spells those triggers out.
// The reach is what content can do with the event without code of its own: RAISE it through the invoker, HEAR it
// through the bridge, BOTH, or NONE.

// clang-format off
#define VRELL_GAME_EVENTS(EVENT, RECORDED) \
    /* The profile, and the screen that is showing */ \
    EVENT(BOTH, OnCoinsUpdated, TriggerCoinsUpdated, (int coins), (coins)) \
    EVENT(BOTH, OnPlayerNameUpdated, TriggerPlayerNameUpdated, (const std::string& name), (name)) \
    EVENT(HEAR, OnProfileImageUpdated, TriggerProfileImageUpdated, (const SpritePtr& avatar), (avatar)) \
    EVENT(BOTH, OnStateChanged, TriggerStateChanged, (const std::string& stateText), (stateText)) \
    /* The main menu */ \
    EVENT(BOTH, OnPlayClicked, TriggerPlayClicked, (), ()) \
    EVENT(BOTH, OnSettingsClicked, TriggerSettingsClicked, (), ()) \
    EVENT(BOTH, OnFreeRoamClicked, TriggerFreeRoamClicked, (), ()) \
    EVENT(BOTH, OnRateUsClicked, TriggerRateUsClicked, (), ()) \
    EVENT(BOTH, OnAchievementsClicked, TriggerAchievementsClicked, (), ()) \
    EVENT(BOTH, OnLoginClicked, TriggerLoginClicked, (), ()) \
    EVENT(BOTH, OnDailyRewardClicked, TriggerDailyRewardClicked, (), ()) \
    /* The garage */ \
    EVENT(BOTH, OnVehicleChanged, TriggerVehicleChanged, (), ()) \
    EVENT(BOTH, OnVehiclePurchased, TriggerVehiclePurchased, (), ()) \
    EVENT(BOTH, OnInsufficientFunds, TriggerInsufficientFunds, (), ()) \
    EVENT(BOTH, OnNavigateToUpgrade, TriggerNavigateToUpgrade, (), ()) \
    EVENT(BOTH, OnNavigateToCustomize, TriggerNavigateToCustomize, (), ()) \
    EVENT(BOTH, OnNavigateToPlay, TriggerNavigateToPlay, (), ()) \
    EVENT(BOTH, OnVehicleUpgraded, TriggerVehicleUpgraded, (), ()) \
    EVENT(BOTH, OnUpgradePanelClosed, TriggerUpgradePanelClosed, (), ()) \
    EVENT(NONE, OnVehicleUnlocked, TriggerVehicleUnlocked, (int id), (id)) \
    EVENT(NONE, OnCustomizationUnlocked, TriggerCustomizationUnlocked, \
          (CustomizationCategory category, int id), (category, id)) \
    EVENT(NONE, OnVehicleUpgradedWithStat, TriggerVehicleUpgradedWithStat, (const std::string& statName), (statName)) \
    /* Modes and levels */ \
    EVENT(BOTH, OnDirectModeLaunched, TriggerDirectModeLaunched, (const std::string& modeName), (modeName)) \
    EVENT(HEAR, OnLevelBasedModeSelected, TriggerLevelBasedModeSelected, (ModeType modeType), (modeType)) \
    EVENT(HEAR, OnLevelLaunched, TriggerLevelLaunched, (ModeType mode, int levelIndex), (mode, levelIndex)) \
    EVENT(NONE, OnLevelCompleted, TriggerLevelCompleted, (ModeType mode, int levelIndex), (mode, levelIndex)) \
    /* The running mission */ \
    EVENT(HEAR, OnMissionCompleted, TriggerMissionCompleted, (), ()) \
    EVENT(HEAR, OnMissionFailed, TriggerMissionFailed, (), ()) \
    RECORDED(NONE, OnMissionInitialized, TriggerMissionInitialized, (const MissionStepList& steps), (steps)) \
    EVENT(HEAR, OnObjectiveUpdated, TriggerObjectiveUpdated, (const std::string& text), (text)) \
    EVENT(HEAR, OnMissionStepStarted, TriggerMissionStepStarted, \
          (const std::string& stepName, const std::string& stepType), (stepName, stepType)) \
    EVENT(HEAR, OnMissionStepCompleted, TriggerMissionStepCompleted, \
          (const std::string& stepName, const std::string& stepType), (stepName, stepType)) \
    EVENT(HEAR, OnCheckpointReached, TriggerCheckpointReached, (int index, int total), (index, total)) \
    EVENT(HEAR, OnObjectiveSuccess, TriggerObjectiveSuccess, (), ()) \
    EVENT(HEAR, OnObjectiveFailed, TriggerObjectiveFailed, (), ()) \
    /* Settings */ \
    EVENT(BOTH, OnMusicToggled, TriggerMusicToggled, (bool isOn), (isOn)) \
    EVENT(BOTH, OnSoundToggled, TriggerSoundToggled, (bool isOn), (isOn)) \
    EVENT(BOTH, OnVibrationToggled, TriggerVibrationToggled, (bool isOn), (isOn)) \
    EVENT(BOTH, OnPersonalizedAdsToggled, TriggerPersonalizedAdsToggled, (bool isOn), (isOn)) \
    EVENT(BOTH, OnControlSelected, TriggerControlSelected, (const std::string& controlType), (controlType)) \
    EVENT(BOTH, OnGearSelected, TriggerGearSelected, (const std::string& gearType), (gearType)) \
    /* Starting up and loading */ \
    EVENT(BOTH, OnIntroFinished, TriggerIntroFinished, (), ()) \
    EVENT(BOTH, OnIntroSkipped, TriggerIntroSkipped, (), ()) \
    EVENT(BOTH, OnLoadingStartScreenShown, TriggerLoadingStartScreenShown, (), ()) \
    EVENT(BOTH, OnLoadingEndScreenShown, TriggerLoadingEndScreenShown, (), ()) \
    EVENT(BOTH, OnLoadingContinueClicked, TriggerLoadingContinueClicked, (), ()) \
    /* The cab */ \
    EVENT(BOTH, OnEngineToggled, TriggerEngineToggled, (), ()) \
    EVENT(BOTH, OnIndicatorLeft, TriggerIndicatorLeft, (), ()) \
    EVENT(BOTH, OnIndicatorRight, TriggerIndicatorRight, (), ()) \
    EVENT(BOTH, OnIndicatorDouble, TriggerIndicatorDouble, (), ()) \
    EVENT(NONE, OnIndicatorsOff, TriggerIndicatorsOff, (), ()) \
    RECORDED(BOTH, OnHeadlightsToggled, TriggerHeadlightsToggled, (bool isOn), (isOn)) \
    EVENT(BOTH, OnWiperToggled, TriggerWiperToggled, (bool isOn), (isOn)) \
    EVENT(BOTH, OnHornPressed, TriggerHornPressed, (), ()) \
    /* Machines */ \
    EVENT(BOTH, OnCraneMoveInput, TriggerCraneMoveInput, (float value), (value)) \
    EVENT(BOTH, OnCraneSlideInput, TriggerCraneSlideInput, (float value), (value)) \
    EVENT(BOTH, OnCraneWinchInput, TriggerCraneWinchInput, (float value), (value)) \
    EVENT(BOTH, OnInteractiveAnimButton, TriggerInteractiveAnimButton, (bool isHeld), (isHeld)) \
    EVENT(BOTH, OnInteractiveAnimSlider, TriggerInteractiveAnimSlider, (float value), (value)) \
    EVENT(BOTH, OnInteractiveAnimProgressUpdated, TriggerInteractiveAnimProgressUpdated, (float value), (value)) \
    EVENT(BOTH, OnForkliftUp, TriggerForkliftUp, (), ()) \
    EVENT(BOTH, OnForkliftDown, TriggerForkliftDown, (), ()) \
    /* Parking and destinations */ \
    EVENT(NONE, OnPlayerEnteredParkingZone, TriggerPlayerEnteredParkingZone, (Engine::Transform* zone), (zone)) \
    EVENT(NONE, OnPlayerExitedParkingZone, TriggerPlayerExitedParkingZone, (), ()) \
    EVENT(NONE, OnParkingReverseRequired, TriggerParkingReverseRequired, (), ()) \
    EVENT(NONE, OnParkingPrecisionRequired, TriggerParkingPrecisionRequired, (), ()) \
    EVENT(NONE, OnParkingPrecisionClosed, TriggerParkingPrecisionClosed, (), ()) \
    EVENT(NONE, OnDestinationReached, TriggerDestinationReached, (Engine::Transform* zone), (zone)) \
    EVENT(NONE, OnParkingCameraStateChanged, TriggerParkingCameraStateChanged, (bool active), (active)) \
    /* Damage */ \
    EVENT(NONE, OnVehicleHit, TriggerVehicleHit, (const Engine::Collision& collision), (collision)) \
    EVENT(NONE, OnVehicleDestroyed, TriggerVehicleDestroyed, (), ()) \
    EVENT(NONE, OnVehicleRepaired, TriggerVehicleRepaired, (), ()) \
    EVENT(NONE, OnVehicleDamageChanged, TriggerVehicleDamageChanged, (int current, int max), (current, max)) \
    /* On the road */ \
    RECORDED(RAISE, OnSeatbeltStateChanged, TriggerSeatbeltStateChanged, (bool isOn), (isOn)) \
    EVENT(NONE, OnRulesViolation, TriggerRulesViolation, (), ()) \
    EVENT(NONE, OnRulesFollowing, TriggerRulesFollowing, (), ()) \
    EVENT(NONE, OnBonusCashCollected, TriggerBonusCashCollected, (), ()) \
    EVENT(NONE, OnBonusFuelCollected, TriggerBonusFuelCollected, (), ()) \
    EVENT(NONE, OnBonusServiceCollected, TriggerBonusServiceCollected, (), ()) \
    EVENT(NONE, OnPlayerResetRequested, TriggerPlayerResetRequested, (), ()) \
    EVENT(NONE, OnActiveCheckpointUpdated, TriggerActiveCheckpointUpdated, \
          (Engine::Transform* checkpointTransform), (checkpointTransform)) \
    EVENT(NONE, OnCheckpointCleared, TriggerCheckpointCleared, \
          (Engine::Transform* checkpointTransform), (checkpointTransform)) \
    /* The boost */ \
    EVENT(NONE, OnNOSUseRequested, TriggerNOSUseRequested, (), ()) \
    EVENT(NONE, OnNOSStarted, TriggerNOSStarted, (), ()) \
    EVENT(NONE, OnNOSStopped, TriggerNOSStopped, (), ())
// clang-format on

// `VRELL_IF_RAISE_##reach(code)` and `VRELL_IF_HEAR_##reach(code)` keep the code only for rows with that reach.
#define VRELL_IF_RAISE_BOTH(...) __VA_ARGS__
// Lets the invoker have a method for an event that the bridge does not offer.
// OnSeatbeltStateChanged is the row that uses it: its TriggerSeatbeltStateChanged(bool isOn) is
// generated in the invoker, next to the handwritten overload without a parameter that flips the
// state.
#define VRELL_IF_RAISE_RAISE(...) __VA_ARGS__
// Empty, so a HEAR row gives the invoker no generated method. For OnLevelBasedModeSelected and
// OnLevelLaunched the invoker has handwritten ones instead, which take the mode as an int and cast
// it to ModeType. Other HEAR rows, such as OnMissionCompleted, can't be raised through the
// invoker.
#define VRELL_IF_RAISE_HEAR(...)
// Leaves the event out of the invoker only. The hub's declaration ignores the reach, so a NONE row
// such as OnVehicleHit still gets its signal and its trigger, and code can call
// GameEventSystem::TriggerVehicleHit directly.
#define VRELL_IF_RAISE_NONE(...)
// The variadic form matters here. The bridge's enum passes `signal, ` with its trailing comma,
// which the preprocessor reads as two arguments, the second one empty, and __VA_ARGS__ gives the
// comma back. The enumerators count up in row order: OnCoinsUpdated is 0, OnPlayerNameUpdated 1
// and OnProfileImageUpdated 2. Inserting a row that can be heard therefore renumbers the
// enumerators after it.
#define VRELL_IF_HEAR_BOTH(...) __VA_ARGS__
// Empty, so OnSeatbeltStateChanged gets neither an enumerator nor a case in the bridge. Code can
// still subscribe to the signal itself, as GlobalFeedbackManager does.
#define VRELL_IF_HEAR_RAISE(...)
// Keeps the row for the bridge, whatever its parameters. OnCheckpointReached carries an index and
// a total, yet it becomes a plain enumerator and a case that subscribes to its signal. Both come
// through this same macro, so the enum and the switch always cover the same events.
#define VRELL_IF_HEAR_HEAR(...) __VA_ARGS__
// Drops rows such as OnIndicatorsOff from the bridge. Each reach needs a macro in both families,
// because the word is pasted onto the end of the macro's name: a new or misspelled reach in a row
// would name a macro that does not exist, and the files that use the list would not compile.
#define VRELL_IF_HEAR_NONE(...)
