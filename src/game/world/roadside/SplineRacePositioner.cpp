/*
 * Sets up a race, orders its racers by their progress along the spline and writes the order to
 * text rows. `StartLevel` enters the racers, holds the opponents' followers and schedules
 * `StartRace`, which releases them. Each frame then sorts `allUsers` and rewrites the rows, until
 * `EndLevel` restores the followers and empties the ranking.
 */
#include "game/world/roadside/SplineRacePositioner.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Text.h"
#include "engine/vehicle/PlayerVehicles.h"

using namespace Engine;

namespace Vrell {
namespace {

constexpr const char* kStartCall = "StartRace";
constexpr Color kPlayerRow{0, 1, 0};

}  // namespace

void SplineRacePositioner::StartLevel(const std::vector<Ref<SceneObject>>& opponents) {
    // Entered before the opponents, so a player with a projector heads the board until the first
    // sort.
    EnterPlayer();
    for (SceneObject* opponent : opponents) EnterOpponent(opponent);
    CallLater(kStartCall, &SplineRacePositioner::StartRace, delayToStart);
    if (raceCanvas) raceCanvas->SetEnabled(true);
    if (theAnimator) theAnimator->SetTrigger(kStartTrigger);
    DisplayTextNow();
}

void SplineRacePositioner::StartRace() {
    startedRace = true;
    for (const auto& [follower, start] : followerAndDefaults) {
        if (follower) follower->SetEnabled(true);
    }
}

void SplineRacePositioner::EndLevel() {
    // Otherwise a race ended during the countdown would still set `startedRace` once the delay ran
    // out.
    CancelCalls(kStartCall);
    startedRace = false;
    if (raceCanvas) raceCanvas->SetEnabled(false);
    for (const auto& [follower, start] : followerAndDefaults) {
        if (!follower) continue;
        // Puts back what `EnterOpponent` recorded, so that the same opponents can be entered again
        // from their old places.
        follower->motion = start.motion;
        follower->SetPercent(start.percentage);
        follower->SetEnabled(false);
    }
    followerAndDefaults.clear();
    allUsers.clear();
}

void SplineRacePositioner::SelectionSort() {
    // Empty references go first, because the comparison below dereferences each racer.
    std::erase_if(allUsers, [](const auto& racer) { return !racer; });
    // Each place takes the furthest racer among those left: 0.2, 0.9, 0.5 becomes 0.9, 0.2, 0.5
    // and then 0.9, 0.5, 0.2.
    for (auto place = allUsers.begin(); place != allUsers.end(); ++place) {
        std::iter_swap(place, std::ranges::max_element(place, allUsers.end(), {},
                                                       [](const auto& racer) { return racer->Percent(); }));
    }
}

void SplineRacePositioner::DisplayTextNow() {
    for (int rank = 0; HasIndex(DisplayText, rank); ++rank) {
        Text& row = *DisplayText[rank];
        const SplineTracer* racer = HasIndex(allUsers, rank) ? allUsers[rank].Get() : nullptr;
        const bool isPlayer = racer && racer == thePlayer.Get();
        // Set only while a row is written, so it follows the player no further back than the board
        // has rows.
        if (isPlayer) playerPosition = rank;
        row.SetText(racer ? fmt::format("{}_{}", rank + 1, isPlayer ? "Player" : racer->Name()) : "");
        row.SetColor(isPlayer ? kPlayerRow : kWhite);
    }
}

void SplineRacePositioner::OnFrame() {
    if (!startedRace) return;
    SelectionSort();
    DisplayTextNow();
}

void SplineRacePositioner::EnterPlayer() {
    const CarController* vehicle = PlayerVehicles::Active();
    thePlayer = vehicle ? vehicle->GetComponent<SplineProjector>() : nullptr;
    // The race goes on without the player: `thePlayer` stays null, and no row is then marked as
    // the player's.
    if (!thePlayer) return Log::Warning("[SplineRacePositioner] The player has no vehicle with a SplineProjector.");
    allUsers.push_back(thePlayer);
}

void SplineRacePositioner::EnterOpponent(SceneObject* opponent) {
    auto* follower = opponent ? opponent->GetComponent<SplineFollower>() : nullptr;
    if (!follower)
        return Log::Warning("[SplineRacePositioner] '{}' has no SplineFollower.", opponent ? opponent->name : "");
    allUsers.emplace_back(follower);
    allCarsUsed.emplace_back(opponent);
    follower->SetEnabled(false);
    // Recorded before `StartRace` lets the follower move, since `EndLevel` needs the starting
    // place.
    followerAndDefaults.emplace_back(follower, GetMotionComps(*follower));
}

}  // namespace Vrell
