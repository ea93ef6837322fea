/*
 * Defines the hub's triggers, most of them generated from the event list. The three RECORDED
 * events are written out because they store their argument before they raise the signal, so a
 * handler that asks the hub for the current state already gets the new one. The stored values live
 * in one Recorded object reached through Service.
 */
#include "game/events/GameEventSystem.h"

#include "engine/core/Service.h"

using namespace Engine;

namespace Vrell::UI {
namespace {

struct Recorded {
    MissionStepList missionSteps;
    bool seatbeltOn = false;
    bool headlightsOn = false;
};

}  // namespace

// `parameters` and `names` come with parentheses of their own, as the lists of a declaration and of a call.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define VRELL_DEFINE_TRIGGER(reach, signal, trigger, parameters, names) \
    void GameEventSystem::trigger parameters {                          \
        signal.Raise names;                                             \
    }
// Swallows the RECORDED rows, whose triggers would otherwise be defined twice.
#define VRELL_DEFINED_BELOW(...)
// The OnCoinsUpdated row becomes `void GameEventSystem::TriggerCoinsUpdated(int coins) {
// OnCoinsUpdated.Raise(coins); }`.
VRELL_GAME_EVENTS(VRELL_DEFINE_TRIGGER, VRELL_DEFINED_BELOW)
// NOLINTEND(bugprone-macro-parentheses)

void GameEventSystem::TriggerMissionInitialized(const MissionStepList& steps) {
    SetCurrentMissionSteps(steps);
    OnMissionInitialized.Raise(steps);
}

void GameEventSystem::TriggerSeatbeltStateChanged(bool isOn) {
    SetSeatbeltOn(isOn);
    OnSeatbeltStateChanged.Raise(isOn);
}

void GameEventSystem::TriggerSeatbeltStateChanged() {
    // The flag starts as false, so a first call announces true and a second one false.
    TriggerSeatbeltStateChanged(!IsSeatbeltOn());
}

void GameEventSystem::TriggerHeadlightsToggled(bool isOn) {
    Service<Recorded>().headlightsOn = isOn;
    OnHeadlightsToggled.Raise(isOn);
}

void GameEventSystem::TriggerHeadlightsToggled() {
    TriggerHeadlightsToggled(!Service<Recorded>().headlightsOn);
}

// Returns a reference to the stored pointer, so it shows the new list after the next mission is
// set. Copy the pointer to hold on to a list.
const MissionStepList& GameEventSystem::CurrentMissionSteps() {
    return Service<Recorded>().missionSteps;
}

void GameEventSystem::SetCurrentMissionSteps(MissionStepList steps) {
    Service<Recorded>().missionSteps = std::move(steps);
}

bool GameEventSystem::IsSeatbeltOn() {
    return Service<Recorded>().seatbeltOn;
}

// Changes the state without telling the listeners; the next toggle starts from it.
void GameEventSystem::SetSeatbeltOn(bool isOn) {
    Service<Recorded>().seatbeltOn = isOn;
}

}  // namespace Vrell::UI
