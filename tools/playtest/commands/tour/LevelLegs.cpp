/*
 * Lets the autopilot drive one level of each of four modes and pictures it at given distances and
 * at the finish. Play does the work for all the legs, which differ in mode, level index and list
 * of stops.
 */
#include <fmt/format.h>

#include "game/catalogue/OJX.h"
#include "game/events/GameEventSystem.h"
#include "tools/playtest/commands/tour/Tour.h"
#include "tools/playtest/driver/autopilot/Autopilot.h"

using namespace Engine;
using namespace Vrell;

namespace Playtest {
namespace {

/// Takes a picture at each of these distances into the level, and one of its finish.
void Play(Tour& tour, ModeType mode, int level, std::initializer_list<int> stops) {
    ChooseLevel(mode, level);
    tour.Enter(OJX::CAREER_GAMESCENE_INDEX);
    Autopilot pilot(tour.GetPlayer());
    // List the stops in rising order. The pilot only drives on, so a smaller distance after a
    // larger one is met at once and pictures the same place again.
    for (const int metres : stops) {
        pilot.PlayUntil([&] { return pilot.driver.Covered() >= static_cast<float>(metres); });
        tour.Shoot(fmt::format("level-{}-{:04}m", ToString(mode), metres));
    }
    // Shared with the subscriber, which is not removed here and may outlive this call; a reference
    // to a local flag would then dangle.
    const auto hasArrived = std::make_shared<bool>(false);
    UI::GameEventSystem::OnDestinationReached.Subscribe([hasArrived] { *hasArrived = true; });
    // Playing means the pilot stopped because the condition was met, with the level still going.
    if (pilot.PlayUntil([&] { return *hasArrived; }) != Autopilot::Outcome::Playing)
        throw Blocked("the finish was not reached");
    tour.GetPlayer().Wait(1.5f);
    tour.Shoot(fmt::format("level-{}-finish", ToString(mode)));
}

const TourLeg kJob("level-job", [](Tour& tour) { Play(tour, ModeType::Career, 0, {20, 692, 722}); });
const TourLeg kSlalom("level-slalom", [](Tour& tour) { Play(tour, ModeType::EasyParking, 5, {8, 128, 158}); });
const TourLeg kDock("level-dock", [](Tour& tour) { Play(tour, ModeType::HardParking, 13, {4, 104, 120}); });
const TourLeg kStunts("level-stunts", [](Tour& tour) {
    Play(tour, ModeType::StuntMode, 34, {34, 80, 122, 222, 270, 385, 510});
});

}  // namespace
}  // namespace Playtest
