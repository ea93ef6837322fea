/*
 * Pictures the panels a player meets during a level: the pause menu with its settings, a job up to
 * the next level, the parking message and the game-over screen. Start picks the first level of a
 * mode and enters the game scene. Clicks and fixed waits handle the menus, while DriveUntil hands
 * the truck to the autopilot until a panel or step turns up. A click that restarts the level or
 * moves on is followed by AwaitReload.
 */
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "game/catalogue/OJX.h"
#include "game/hud/driving/ParkingVehicleHUDView.h"
#include "game/hud/screens/CongratulationsView.h"
#include "game/hud/screens/LevelSummaryView.h"
#include "game/profile/Selection.h"
#include "game/views/GlobalViewStack.h"
#include "tools/playtest/commands/tour/Tour.h"
#include "tools/playtest/driver/autopilot/Autopilot.h"

using namespace Engine;
using namespace Vrell;
using namespace Vrell::UI::GamePlay;

namespace Playtest {
namespace {

template <class View>
bool IsShowing() {
    return UI::GlobalViewStack::Instance()->FindWindow<View>() != nullptr;
}

// The level is chosen before the scene is entered, so that the scene finds the choice when it
// loads.
void Start(Tour& tour, ModeType mode) {
    ChooseLevel(mode, 0);
    tour.Enter(OJX::CAREER_GAMESCENE_INDEX);
}

void ShootSettled(Tour& tour, std::string_view name, float seconds = 1) {
    tour.GetPlayer().Wait(seconds);
    tour.Shoot(name);
}

// The condition is asked once more after the pilot stops, to tell success from a level that ended
// early. It must therefore still hold at that point; one that is true for a single call only would
// raise Blocked.
void DriveUntil(Autopilot& pilot, const std::function<bool()>& condition) {
    pilot.PlayUntil(condition);
    if (!condition()) throw Blocked("the level ended too soon: " + pilot.Trouble());
}

/// Waits for the game scene to be loaded again and to hand the truck over.
void AwaitReload(Player& player) {
    // The reference turns empty when the old scene is destroyed. Without this first wait, the HORN
    // button of the scene being left could pass for that of the new one.
    const Ref<Scene> old = Scenes::Active();
    player.WaitUntil("the scene to be left", [&] { return !old; });
    player.WaitFor("HORN");
}

void WalkPauseMenu(Tour& tour) {
    Player& player = tour.GetPlayer();
    Start(tour, ModeType::Career);
    ShootSettled(tour, "hud-control-chooser");
    player.Click("APPLY");
    for (const char* cabSwitch : {"SEAT BELT", "HEADLIGHTS", "LEFT INDICATOR"}) player.Click(cabSwitch);
    ShootSettled(tour, "hud-keyboard");
    player.Click("PAUSE");
    ShootSettled(tour, "hud-pause");
    for (const char* control : {"SETTINGS", "ARROWS", "VIBRATION"}) player.Click(control);
    ShootSettled(tour, "hud-settings");
    for (const char* control : {"CHOOSE CONTROLS", "TOUCH", "APPLY", "BACK", "RESUME"}) player.Click(control);
    player.Hold("GAS", 2);
    tour.Shoot("hud-touch");
    player.Click("PAUSE");
    player.Click("RESTART");
    // Kept short because the loading screen is soon gone.
    ShootSettled(tour, "hud-loading", 0.2f);
    AwaitReload(player);
}

void WalkJob(Tour& tour) {
    Player& player = tour.GetPlayer();
    Start(tour, ModeType::Career);
    Autopilot pilot(player);
    // There may be no current step, hence the check before its text is read.
    DriveUntil(pilot, [] {
        const auto* step = Autopilot::CurrentStep();
        return step && step->objectiveText.starts_with("Wait");
    });
    player.Click("CHECKLIST");
    // The deadline is fixed when the lambda is made, so the pilot keeps playing for 4 seconds of
    // game time with the checklist open.
    DriveUntil(pilot, [until = Time::Now() + 4] { return Time::Now() > until; });
    tour.Shoot("hud-checklist");
    player.Click("CLOSE");
    DriveUntil(pilot, IsShowing<CongratulationsView>);
    ShootSettled(tour, "hud-congratulations");
    DriveUntil(pilot, IsShowing<LevelSummaryView>);
    ShootSettled(tour, "hud-summary", 2);
    player.Click("CONTINUE");
    ShootSettled(tour, "hud-level-clear", 2);
    player.Click("NEXT LEVEL");
    AwaitReload(player);
    // The job began at level index 0, so the one after it has index 1.
    if (Selection::LevelIndex() != 1) throw Blocked("the next level did not follow");
    ShootSettled(tour, "hud-next-level");
}

void WalkParking(Tour& tour) {
    Start(tour, ModeType::HardParking);
    Autopilot pilot(tour.GetPlayer());
    // Full opacity together with a text means the message has finished fading in; either one alone
    // could picture a half-faded or blank panel.
    DriveUntil(pilot, [] {
        const auto* panel = FindFirst<HUD::ParkingVehicleHUDView>();
        return panel && panel->miniToastCanvasGroup->alpha == 1 && !panel->miniToastText->GetText().empty();
    });
    tour.Shoot("hud-parking");
}

/// The clock runs out on a driver who stays at the start.
void WalkStunts(Tour& tour) {
    Player& player = tour.GetPlayer();
    Start(tour, ModeType::StuntMode);
    player.Click("APPLY");
    player.Click("BOOST");
    ShootSettled(tour, "hud-stunts");
    // The long limit leaves room for the level's own clock to run out.
    player.WaitFor("RETRY", 600);
    ShootSettled(tour, "hud-game-over");
    player.Click("RETRY");
    AwaitReload(player);
}

const TourLeg kPauseMenu("hud-pause", WalkPauseMenu);
const TourLeg kJob("hud-job", WalkJob);
const TourLeg kParking("hud-parking", WalkParking);
const TourLeg kStunts("hud-stunts", WalkStunts);

}  // namespace
}  // namespace Playtest
