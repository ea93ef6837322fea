/*
 * Clicks through the menus as a player would and takes a picture on each screen: start, garage,
 * customization and level choice. Visit is the common step of click, wait and picture. EnterGarage
 * prepares the save data, enters the menu scene and goes on to the garage, so the legs that use it
 * begin with a known amount of cash and an owned truck.
 */
#include "content/scenes/MenuScenes.h"
#include "game/profile/SaveManager.h"
#include "tools/playtest/commands/tour/Tour.h"

using namespace Engine;
using namespace Vrell;

namespace Playtest {
namespace {

/// Clicks a control, lets the screen and the camera settle, and takes a picture.
void Visit(Tour& tour, std::string_view control, std::string_view picture, float seconds = 1.6f) {
    tour.GetPlayer().Click(control);
    tour.GetPlayer().Wait(seconds);
    tour.Shoot(picture);
}

/// With the first truck taken.
Player& EnterGarage(Tour& tour, int cash) {
    // Written before the scene is entered, so the menu already opens with this cash and the truck
    // unlocked.
    SaveManager::Data().cash = cash;
    SaveManager::UnlockVehicle(0);
    tour.Enter(Content::MenuScenes::kMenu);
    tour.GetPlayer().Click("PLAY");
    return tour.GetPlayer();
}

const TourLeg kStart("menu-start", [](Tour& tour) {
    Player& player = tour.GetPlayer();
    tour.Enter(Content::MenuScenes::kStart);
    player.Wait(1);
    tour.Shoot("menu-loading");
    player.Wait(7);
    tour.Shoot("menu-intro");
    Visit(tour, "SKIP", "menu-main", 4);
    player.Click("PROFILE");
    Visit(tour, "Avatar 3", "menu-profile");
    player.Click("SAVE");
    Visit(tour, "SETTINGS", "menu-settings");
});

const TourLeg kGarage("menu-garage", [](Tour& tour) {
    // The cash must stay below the price of the truck reached by PREVIOUS, or BUY would not bring
    // up the refusal that is pictured.
    Player& player = EnterGarage(tour, 100'000);
    player.WaitFor("UPGRADE");
    tour.Shoot("menu-garage");
    Visit(tour, "PREVIOUS", "menu-garage-for-sale");
    Visit(tour, "BUY", "menu-garage-too-dear", 0.6f);
    player.Click("NEXT");
    player.Click("UPGRADE");
    for (const char* stat : {"POWER", "POWER", "POWER"}) player.Click(stat);
    Visit(tour, "BRAKES", "menu-upgrades", 3);
    player.Click("DONE");

    player.WaitFor("UPGRADE");
    player.Wait(1);
    // A point 65% across and half the height, where the truck is expected. On a screen of 1920 by
    // 1080 that is (1248, 540), and the drag below ends at (873.6, 486).
    const Vec2 truck = Vec2(Screen::Size()) * Vec2(0.65f, 0.5f);
    player.Press(truck);
    player.Wait(2);
    player.Release();
    player.Drag(truck, truck * Vec2(0.7f, 0.9f));
    Visit(tour, "SHUTTER", "menu-photo", 0.6f);
});

const TourLeg kCustomization("menu-customize", [](Tour& tour) {
    Player& player = EnterGarage(tour, 1000);
    player.Click("CUSTOMIZE");
    Visit(tour, "Item 4", "menu-customize-paint");
    for (const char* tab : {"RIMS", "WINDOWS", "RIM PAINT", "CALIPERS", "SPOILER", "PLATE"}) {
        player.Click(tab);
        // Becomes part of the picture's name, so "RIM PAINT" ends up as
        // "menu-customize-rim-paint".
        std::string name = std::string("menu-customize-") + tab;
        std::ranges::transform(name, name.begin(),
                               [](char c) { return c == ' ' ? '-' : static_cast<char>(std::tolower(c)); });
        Visit(tour, "Item 5", name);
    }
    // By now an item is picked on every tab visited, and 1000 in cash must not be enough to pay
    // for them.
    Visit(tour, "BUY", "menu-customize-too-dear");
    player.Click("OK");
    // Leaving with picks that were not bought is what brings up the question about unsaved
    // changes.
    Visit(tour, "BACK", "menu-customize-unsaved");
});

const TourLeg kLevels("menu-levels", [](Tour& tour) {
    // Opens the first two levels and gives the first one two stars, so the list shows a finished
    // level beside an open one. This has to be in the save data before the menu is entered.
    SaveManager::GetModeData(ModeType::Career).highestUnlockedLevelIndex = 1;
    SaveManager::GetLocalLevelData(static_cast<int>(ModeType::Career), 0).starsAchieved = 2;
    EnterGarage(tour, 500).WaitFor("UPGRADE");
    Visit(tour, "PLAY", "menu-modes", 5);
    Visit(tour, "CAREER", "menu-levels", 3);
    tour.GetPlayer().Click("BACK");
    Visit(tour, "FREE ROAM", "menu-levels-short", 3);
});

}  // namespace
}  // namespace Playtest
