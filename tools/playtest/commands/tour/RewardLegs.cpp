/*
 * Brings up the reward screens without playing for them: the daily reward, the achievements, the
 * unlock meter and the tip at the start. The legs reach each state by moving the clock, raising
 * events or writing save data, then click through the menu. ShootAfter waits before each picture
 * so that animations get to the wanted point.
 */
#include "content/scenes/MenuScenes.h"
#include "engine/platform/WallClock.h"
#include "game/events/GameEventSystem.h"
#include "game/profile/SaveManager.h"
#include "tools/playtest/commands/tour/Tour.h"

using namespace Engine;
using namespace Vrell;
using namespace std::chrono_literals;

namespace Playtest {
namespace {

void ShootAfter(Tour& tour, float seconds, std::string_view name) {
    tour.GetPlayer().Wait(seconds);
    tour.Shoot(name);
}

void WalkDailyRewards(Tour& tour) {
    Player& player = tour.GetPlayer();
    tour.Enter(Content::MenuScenes::kMenu);
    player.Click("DAILY REWARD");
    ShootAfter(tour, 1, "rewards-daily");
    player.Click("CLAIM");
    ShootAfter(tour, 1.1f, "rewards-coins");
    player.Click("Yes");
    player.Wait(2);
    // A day passes at once after the claim, which makes the next reward due and brings up the
    // reminder.
    WallClock::Set(WallClock::Now() + 24h);
    ShootAfter(tour, 2.1f, "rewards-reminder");
    player.Wait(4);
    // Claims the second reward but answers No this time, then opens the screen again, which now
    // counts down to the next one.
    for (const char* control : {"DAILY REWARD", "CLAIM", "No", "OK", "DAILY REWARD"}) player.Click(control);
    ShootAfter(tour, 1, "rewards-countdown");
}

void WalkAchievements(Tour& tour) {
    tour.Enter(Content::MenuScenes::kMenu);
    SaveManager::UnlockVehicle(0);
    // Reports levels as completed through the event, so that achievements advance without a level
    // being played.
    for (const int level : {0, 7}) UI::GameEventSystem::TriggerLevelCompleted(ModeType::EasyParking, level);
    tour.GetPlayer().Click("ACHIEVEMENTS");
    ShootAfter(tour, 1, "rewards-achievements");
}

void WalkUnlockMeter(Tour& tour) {
    Player& player = tour.GetPlayer();
    SaveManager::UnlockVehicle(0);
    SaveManager::Data().currentActiveModeId = static_cast<int>(ModeType::Career);
    // The values are written before each entry because the menu shows the meter on arriving. The
    // last pass leaves it at 80 percent, from where EXTRA FILL completes it.
    for (const int percent : {30, 80}) {
        SaveManager::Data().unlockPercent = percent;
        SaveManager::Data().showRewardScreen = true;
        tour.Enter(Content::MenuScenes::kMenu);
        ShootAfter(tour, 2, "rewards-meter-" + std::to_string(percent));
    }
    player.Click("EXTRA FILL");
    ShootAfter(tour, 3, "rewards-tip");
    // The waits add up, so this picture comes about 7 seconds after the click.
    ShootAfter(tour, 4, "rewards-unlocked");
    player.Click("CONTINUE");
}

void WalkStartTip(Tour& tour) {
    tour.Enter(Content::MenuScenes::kStart);
    // The tip's own button is awaited, as the time it takes to appear is not fixed.
    tour.GetPlayer().WaitFor("CLOSE TIP");
    ShootAfter(tour, 2, "rewards-start-tip");
}

const TourLeg kDaily("rewards-daily", WalkDailyRewards);
const TourLeg kAchievements("rewards-achievements", WalkAchievements);
const TourLeg kMeter("rewards-meter", WalkUnlockMeter);
const TourLeg kStartTip("rewards-start-tip", WalkStartTip);

}  // namespace
}  // namespace Playtest
