/*
 * Pictures the machines at work in their levels, then the control panels in the tester scene. Each
 * level leg gives Watch a list of moments, and Watch lets the autopilot play while a callback on
 * every frame compares the current step and the time with the first moment in the list. Moments
 * are used up from the front, and the level is left once the list is empty. Tester needs no pilot:
 * it steps through the machines with a key and swaps panels by hand.
 */
#include <fmt/format.h>

#include "content/scenes/TesterScene.h"
#include "game/catalogue/OJX.h"
#include "game/hud/ControlPanels.h"
#include "game/hud/machines/MachineHUDViews.h"
#include "game/menus/settings/SavedSettings.h"
#include "game/profile/SaveManager.h"
#include "game/profile/Selection.h"
#include "tools/playtest/commands/tour/Tour.h"
#include "tools/playtest/driver/autopilot/Autopilot.h"

using namespace Engine;
using namespace Vrell;
using namespace Vrell::UI::GamePlay::HUD;

namespace Playtest {
namespace {

/// Pictures that many seconds after the next step whose name begins so has started.
struct Moment {
    // Matched as a prefix, so "Carry" also fits a longer step name that starts with it.
    std::string step;
    // Each is counted from the start of the step, not from the picture before. They must rise, and
    // the list must not be empty, since Watch reads its front.
    std::vector<float> seconds;
};

void Watch(Tour& tour, ModeType mode, std::string_view level, const std::string& prefix, std::vector<Moment> moments) {
    // Levels are found by name, so a leg keeps working when their order changes; an unknown name
    // raises Blocked.
    const auto& levels = Selection::Mode(mode)->levels;
    const auto chosen = std::ranges::find(levels, level, [](const auto& data) { return data->levelName; });
    if (chosen == levels.end()) throw Blocked("there is no such level");
    ChooseLevel(mode, static_cast<int>(chosen - levels.begin()));
    tour.Enter(OJX::CAREER_GAMESCENE_INDEX);

    Autopilot pilot(tour.GetPlayer());
    // The tower leg takes pictures during a cutscene, so the pilot has to sit through it.
    pilot.watchesCutscenes = true;
    // Empty while the front moment still waits for its step.
    std::optional<float> began;
    int pictures = 0;
    pilot.onFrame = [&] {
        const Autopilot::Step* current = Autopilot::CurrentStep();
        if (moments.empty() || !current) return;
        // Set once per moment and kept even if the step changes. With {4, 7}, the pictures come 4
        // and 7 seconds after the step was first seen.
        if (!began && current->Name().starts_with(moments.front().step)) began = Time::Now();
        std::vector<float>& seconds = moments.front().seconds;
        if (!began || Time::Now() - *began < seconds.front()) return;
        tour.Shoot(fmt::format("machines-{}-{:02}", prefix, ++pictures));
        seconds.erase(seconds.begin());
        if (!seconds.empty()) return;
        // The next moment is looked for only from here on, so the moments must be listed in the
        // order in which the level reaches their steps.
        moments.erase(moments.begin());
        began.reset();
    };
    pilot.PlayUntil([&] { return moments.empty(); });
    if (!moments.empty()) throw Blocked("the level ended too soon: " + pilot.Trouble());
}

void Forklift(Tour& tour) {
    Watch(tour, ModeType::Career, "Market Day", "forklift",
          {{"Lesson", {1.4f}}, {"Carry", {4, 7, 12, 19, 21}}, {"Pack up", {1.5f}}, {"Pull clear", {3}}});
}

void TowerCrane(Tour& tour) {
    Watch(tour, ModeType::Career, "Raising the Roof", "tower",
          {{"Cutscene", {1, 3.5f, 7, 9.5f}}, {"Couple", {9, 21, 27}}, {"Pull up", {5}}, {"Carry", {4, 9, 13, 18}}});
}

void PortCrane(Tour& tour) {
    // Saved before Watch enters the level, so that the level starts with the keyboard controls.
    SaveManager::SetInt(SavedSettings::kControlTypeKey, SavedSettings::kKeyboard);
    Watch(tour, ModeType::QDX, "First Lift", "port",
          {{"Pull up", {3}}, {"Lesson", {1.4f}}, {"Carry", {3, 6, 9, 12}}, {"Pack up", {1}}});
}

void LooseGoods(Tour& tour) {
    Watch(tour, ModeType::Career, "Sand for the Bazaar", "bulk", {{"Fill", {1.4f, 6}}, {"Tip", {1, 4, 6.5f, 10}}});
}

/// For the panels that no level shows.
template <class Panel>
void ShootPanel(Tour& tour, std::string_view name) {
    // Takes the current panel off first, so the new one replaces it instead of lying on top.
    ControlPanels::Pop();
    ControlPanels::Push<Panel>();
    tour.GetPlayer().Wait(1);
    tour.Shoot(name);
}

void Tester(Tour& tour) {
    Player& player = tour.GetPlayer();
    tour.Enter(Content::TesterScene::kSceneName);
    // The names only label the pictures. They have to follow the order in which the Right key
    // brings up the machines.
    for (const char* name : {"truck", "tower-crane", "port-crane", "forklift"}) {
        player.Wait(2);
        tour.Shoot(std::string("machines-tester-") + name);
        player.Press(Key::Right);
    }
    ShootPanel<CraneHUDView>(tour, "machines-panel-crane");
    ShootPanel<TruckCraneHUDView>(tour, "machines-panel-truck-crane");
    ShootPanel<GenericVehicleHUDView>(tour, "machines-panel-driven-machine");
}

const TourLeg kForklift("machines-forklift", Forklift);
const TourLeg kTowerCrane("machines-tower", TowerCrane);
const TourLeg kPortCrane("machines-port", PortCrane);
const TourLeg kLooseGoods("machines-bulk", LooseGoods);
const TourLeg kTester("machines-tester", Tester);

}  // namespace
}  // namespace Playtest
