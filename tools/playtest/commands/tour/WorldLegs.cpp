/*
 * Plays levels with the autopilot and photographs them at chosen moments. The weather legs
 * register a catalogue with a one-step level of their own, while the others enter named career
 * levels and wait for roadside items, a traffic light or the stages of a race. EnterJob saves the
 * choice and loads the game scene, so it comes before the Autopilot is made, and DriveUntil fails
 * the leg when the level ends too early.
 */
#include <fmt/format.h>

#include "content/missions/LevelCatalogue.h"
#include "engine/scene/Resources.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/catalogue/OJX.h"
#include "game/profile/Selection.h"
#include "game/world/roadside/SplineRacePositioner.h"
#include "game/world/sky/SkyboxChanger.h"
#include "tools/playtest/commands/tour/Tour.h"
#include "tools/playtest/driver/autopilot/Autopilot.h"

using namespace Engine;
using namespace Vrell;

namespace Playtest {
namespace {

// The position in the career list is what gets saved as the choice, so the name must be that of a
// level in it.
void EnterJob(Tour& tour, std::string_view name) {
    const auto& jobs = Selection::Mode(ModeType::Career)->levels;
    const auto job = std::ranges::find_if(jobs, [&](const auto& level) { return level->levelName == name; });
    ChooseLevel(ModeType::Career, static_cast<int>(job - jobs.begin()));
    tour.Enter(OJX::CAREER_GAMESCENE_INDEX);
}

// The pilot is still Playing only if the condition stopped it. A cleared, failed or stuck level
// throws instead, so no picture of the wrong moment is taken.
void DriveUntil(Autopilot& pilot, const std::function<bool()>& condition) {
    if (pilot.PlayUntil(condition) != Autopilot::Outcome::Playing) throw Blocked("the level ended too soon");
}

void DriveFor(Autopilot& pilot, float seconds) {
    DriveUntil(pilot, [&, end = pilot.Seconds() + seconds] { return pilot.Seconds() > end; });
}

float MetresTo(const Component& thing) {
    return glm::distance(thing.GetTransform().Position(), PlayerVehicles::Active()->GetTransform().Position());
}

/// The same road in every weather.
void Skies(Tour& tour, std::string_view place, std::string_view environment, std::string_view goal) {
    // Doubled braces come out as single ones; the two empty pairs take the environment and the
    // goal, in that order.
    const auto file =
        fmt::format(R"({{"levels": [{{"name": "Skies", "environment": "{}", "start": "Depot", "lights": true,
        "steps": [{{"drive": ["{}"]}}]}}]}})",
                    environment, goal);
    const auto catalogue = std::make_shared<LevelDataset>();
    catalogue->allModes = {Content::ReadMode(ModeType::Career, Json::Parse(file, "the tour"))};
    // Every load hands out the same catalogue, so it is copied, never moved.
    Resources::Register(LevelDataset::kResourceName,
                        [catalogue] { return catalogue; });  // NOLINT(performance-no-automatic-move)
    EnterJob(tour, "Skies");
    Autopilot pilot(tour.GetPlayer());
    // The seconds count from the previous picture, not from the start. The four fall at roughly
    // 23, 25, 34 and 36 seconds of driving.
    const auto shootAfter = [&](float seconds, std::string_view weather) {
        DriveFor(pilot, seconds);
        tour.Shoot(fmt::format("world-{}-{}", place, weather));
    };
    SkyboxChanger& sky = *SkyboxChanger::instance;
    DriveFor(pilot, 1);
    sky.setEveningMode();
    shootAfter(22, "evening");
    sky.setNightMode();
    shootAfter(2, "night");
    // Back to day first, so that the first rain picture is not a night one.
    sky.setDayMode();
    sky.startRain();
    shootAfter(9, "rain");
    sky.setNightMode();
    tour.GetPlayer().Click("WIPERS");
    shootAfter(2, "night-rain-wiped");
}

void Roadside(Tour& tour) {
    EnterJob(tour, "By the Book");
    Autopilot pilot(tour.GetPlayer());
    DriveFor(pilot, 2);
    auto ahead = FindAll<DriveThrough>();
    for (int number = 1; !ahead.empty(); ++number) {
        const auto isNear = [](const DriveThrough* item) { return MetresTo(*item) < 24; };
        DriveUntil(pilot, [&] { return std::ranges::any_of(ahead, isNear); });
        // Takes the first in list order within 24 metres, which need not be the nearest.
        const DriveThrough* item = *std::ranges::find_if(ahead, isNear);
        tour.Shoot(fmt::format("world-roadside-{}-ahead", number));
        DriveUntil(pilot, [&] { return !item->IsLive(); });
        DriveFor(pilot, 0.35f);
        tour.Shoot(fmt::format("world-roadside-{}-passed", number));
        // Dropping the passed item ends the loop after one round for each item, and keeps one just
        // passed, still within 24 metres, from being picked again.
        std::erase(ahead, item);
    }
}

void RedLight(Tour& tour) {
    EnterJob(tour, "Night Shift");
    Autopilot pilot(tour.GetPlayer());
    DriveFor(pilot, 2);
    const TrafficLightUI& mirror = *FindFirst<TrafficLightUI>();
    // Waits for the truck to have almost stopped as well, since the light may show while it is
    // still rolling up.
    DriveUntil(pilot, [&] { return mirror.showThis && PlayerVehicles::Active()->Speed() < 1; });
    tour.Shoot("world-lights-red");
    DriveUntil(pilot, [&] { return mirror.greenLight->IsActiveSelf(); });
    tour.Shoot("world-lights-green");
}

void Race(Tour& tour) {
    EnterJob(tour, "Sunset Run");
    Autopilot pilot(tour.GetPlayer());
    DriveFor(pilot, 2);
    const auto& board = *FindFirst<SplineRacePositioner>();
    DriveUntil(pilot, [&] { return !board.allUsers.empty(); });
    DriveFor(pilot, 1.4f);
    tour.Shoot("world-race-grid");
    DriveFor(pilot, 6);
    tour.Shoot("world-race-running");
    // The race must have started by now, 7.4 seconds after the field filled, or this wait would
    // end at once.
    DriveUntil(pilot, [&] { return !board.startedRace; });
    DriveFor(pilot, 0.4f);
    tour.Shoot("world-race-result");
}

// The place only goes into the file names, as in world-city-evening.png; the environment and the
// goal go into the level.
const TourLeg kCity("world-city", [](Tour& tour) { Skies(tour, "city", "CityTraffic_New", "Warehouse"); });
const TourLeg kDesert("world-desert", [](Tour& tour) { Skies(tour, "desert", "Desert", "Outpost"); });
const TourLeg kSnow("world-snow", [](Tour& tour) { Skies(tour, "snow", "Snow", "Power Station"); });
const TourLeg kForest("world-forest", [](Tour& tour) { Skies(tour, "forest", "Forest", "Quarry"); });
const TourLeg kRoadside("world-roadside", Roadside);
const TourLeg kLights("world-lights", RedLight);
const TourLeg kRace("world-race", Race);

}  // namespace
}  // namespace Playtest
