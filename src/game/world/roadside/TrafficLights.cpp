/*
 * Steps traffic lights through a table of phases, each with a method to call and a time to wait.
 * `TrafficLightSystem` switches the lamps and keeps three flags, which `TrafficLightUI` reads in
 * each frame to mirror one head on a panel. `TrafficLightNetwork` gives one colour to its parallel
 * heads and a matching one to the perpendicular heads. `TrafficLightController` switches junctions
 * off by index.
 */
#include "game/world/roadside/TrafficLights.h"

#include <array>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Random.h"

using namespace Engine;

namespace Vrell {
namespace {

struct Phase {
    void (TrafficLightCycle::*show)();
    int seconds;
};

// The rows are in the order in which the lights change, and the cycle takes its length from this
// table.
constexpr std::array<Phase, 3> kPhases{{{&TrafficLightCycle::GreenLight, TrafficLightCycle::greenLightTime},
                                        {&TrafficLightCycle::OrangeLight, TrafficLightCycle::yellowLightTime},
                                        {&TrafficLightCycle::RedLight, TrafficLightCycle::redLightTime}}};

void Switch(const TrafficLightSystem::Lamps& lamps, bool on) {
    for (SceneObject* lamp : lamps) {
        if (lamp) lamp->SetActive(on);
    }
}

}  // namespace

void TrafficLightCycle::OnEnable() {
    // A random first phase means that lights enabled together need not change in step.
    randNum = Random::Shared().Range(0, static_cast<int>(kPhases.size()));
    StartRoutine(waitingTime());
}

Routine TrafficLightCycle::waitingTime() {
    // From phase 2 the order is 2, 0, 1, 2. The loop has no exit of its own.
    for (std::size_t phase = randNum;; phase = (phase + 1) % kPhases.size()) {
        (this->*kPhases.at(phase).show)();
        co_await Seconds(static_cast<float>(kPhases.at(phase).seconds));
    }
}

void TrafficLightSystem::OnEnable() {
    // A head under a network starts no routine, since two drivers would overwrite each other's
    // lamps.
    if (!controlledByNetwork) TrafficLightCycle::OnEnable();
}

void TrafficLightSystem::Show(bool red, bool yellow, bool green) {
    // Each flag is assigned in the same expression that switches its lamps, so the two cannot
    // drift apart here.
    Switch(Red, redLightBool = red);
    Switch(Yellow, yellowLightBool = yellow);
    Switch(Green, greenLightBool = green);
}

void TrafficLightNetwork::GreenLight() {
    Show(&TrafficLightSystem::GreenLight, &TrafficLightSystem::RedLight);
}

void TrafficLightNetwork::OrangeLight() {
    // The one phase in which both roads show the same colour.
    Show(&TrafficLightSystem::OrangeLight, &TrafficLightSystem::OrangeLight);
}

void TrafficLightNetwork::RedLight() {
    Show(&TrafficLightSystem::RedLight, &TrafficLightSystem::GreenLight);
}

void TrafficLightNetwork::Show(Colour parallel, Colour perpendicular) const {
    // Unary `*` binds before `.*`, so the chosen method is called on the head itself. No entry may
    // be empty.
    for (const auto& head : trafficLightsParallel) (*head.*parallel)();
    for (const auto& head : trafficLightsPerpendicular) (*head.*perpendicular)();
}

void TrafficLightUI::ToggleLights(bool on, TrafficLightSystem* head) {
    trafficLightSystem = head;
    // A null head hides the panel even when `on` is true.
    showThis = on && head != nullptr;
    trafficLightUIPanel->SetActive(showThis);
}

void TrafficLightUI::lightsOnOff(int lamp) const {
    // 0 is red, 1 yellow and 2 green; another number leaves the panel unchanged.
    if (lamp < 0 || lamp > 2) return;
    redLight->SetActive(lamp == 0);
    yellowLight->SetActive(lamp == 1);
    greenLight->SetActive(lamp == 2);
}

void TrafficLightUI::OnFrame() {
    if (!showThis || !trafficLightSystem) return;
    // Red wins over yellow, and yellow over green. With no flag set, the panel keeps its last
    // lamp.
    if (trafficLightSystem->redLightBool) {
        lightsOnOff(0);
    } else if (trafficLightSystem->yellowLightBool) {
        lightsOnOff(1);
    } else if (trafficLightSystem->greenLightBool) {
        lightsOnOff(2);
    }
}

void TrafficLightController::CloseLights(int index) const {
    if (!HasIndex(allLights, index) || !allLights[index])
        return Log::Warning("[TrafficLightController] There is no junction {}.", index);
    allLights[index]->Owner().SetActive(false);
}

void TrafficLightController::CloseLights(std::string_view indices) const {
    std::istringstream list{std::string(indices)};
    for (std::string piece; std::getline(list, piece, ',');) {
        std::istringstream number(piece);
        int index = 0;
        char leftOver = 0;
        // Spaces around a number are accepted, but anything else left over is not: "1, 2x,3"
        // closes 1 and 3 and logs the middle piece.
        if (number >> index && !(number >> leftOver)) {
            CloseLights(index);
        } else {
            Log::Warning("[TrafficLightController] '{}' is not the number of a junction.", piece);
        }
    }
}

}  // namespace Vrell
