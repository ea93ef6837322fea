/*
 * Gives the screen tests a running game: scenes are registered, the driving scene is loaded, a
 * truck is spawned and the core HUD is pushed on the global view stack. Tests then push further
 * screens there or control panels on the HUD's own stack, and act through the playtest player,
 * which finds controls by name. State announcements are gathered in one list from the moment the
 * HUD is up. Levels and missions are made on request, so a test that needs neither carries none.
 */
#pragma once

#include "content/scenes/Install.h"
#include "content/screens/Interface.h"
#include "content/trucks/DrivingRig.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/widgets/Selectable.h"
#include "engine/vehicle/CarController.h"
#include "game/catalogue/LevelDataset.h"
#include "game/catalogue/OJX.h"
#include "game/events/GameEventSystem.h"
#include "game/hud/CoreGameplayHUDView.h"
#include "game/mission/MissionStep.h"
#include "game/profile/SaveManager.h"
#include "tests/support/TestVehicles.h"
#include "tests/support/UiTest.h"
#include "tools/playtest/driver/Player.h"

/// The game's real screens and driving rig over a bare truck. The HUD's root is up, with no control panel yet.
class HudTest : public UiTest {
protected:
    using Hub = Vrell::UI::GameEventSystem;
    using MissionStep = Vrell::LevelArchitecture::MissionSystem::MissionStep;

    // Starting is a method of its own because a test that relaunches the game has to call it
    // again.
    HudTest() { Start(); }

    void Start() {
        Vrell::Content::Install();
        // This scene builds nothing. It is enough for tests that only ask which scene is active
        // after leaving the level.
        Engine::Scenes::Register(
            "Menu", [] {}, Vrell::OJX::MAINMENU_INDEX);
        Engine::Scenes::Register("Game", &BuildScene, Vrell::OJX::CAREER_GAMESCENE_INDEX);
        Engine::Scenes::Load("Game");
        // The scene gets a frame before the truck and the HUD are added to it.
        Frames();
        truck = TestVehicles::SpawnTruck();
        hud = Show<Vrell::UI::GamePlay::HUD::CoreGameplayHUDView>();
        // Subscribed only after the HUD has been shown, so what was announced while it came up is
        // not in the list.
        Hub::OnStateChanged.Subscribe(hud.Get(), [this](const std::string& state) { states.push_back(state); });
    }

    static Vrell::UI::GlobalViewStack& Screens() { return *Vrell::UI::GlobalViewStack::Instance(); }

    template <class View>
    View& Show(Vrell::UI::ViewStack& stack = Screens()) {
        View& view = *stack.Push<View>();
        // A few frames let the view start and lay itself out before the test looks for its
        // controls.
        Frames(3);
        return view;
    }
    template <class Panel>
    Panel& ShowPanel() {
        // Panels go on the stack inside the HUD, not on the global one, so the HUD stays the
        // topmost screen and must exist before this is called.
        return Show<Panel>(*hud->vehicleControlsStack);
    }
    template <class View>
    static bool IsOnTop() {
        return dynamic_cast<View*>(Screens().top()) != nullptr;
    }

    // Null when no such control can be reached, which is how tests check that a button is absent
    // or covered.
    static Engine::Selectable* Control(std::string_view name) { return Playtest::Player::Reachable(name); }
    void Click(std::string_view name) { Playtest::Player(Game()).Click(name); }

    /// Leaves the catalogue with three levels of that mode, and selects one of them.
    static Vrell::LevelData& SelectTestLevel(Vrell::ModeType type, int index = 0) {
        const auto mode = std::make_shared<Vrell::ModeProfile>();
        mode->modeType = type;
        mode->levelsNeeded = 3;
        mode->SetUpLevels();
        // The loader keeps a share of the mode, so the level returned below by reference outlives
        // this function and can still be edited by the test.
        Engine::Resources::Register(Vrell::LevelDataset::kResourceName, [mode] {
            auto catalogue = std::make_shared<Vrell::LevelDataset>();
            catalogue->allModes = {mode};
            return catalogue;
        });
        Vrell::SaveManager::Data().currentActiveModeId = static_cast<int>(type);
        Vrell::SaveManager::GetModeData(type).selectedLevel = index;
        // The index counts from 0, so with three levels 2 is the last.
        return *mode->levels.at(index);
    }

    /// Announces a mission with one step for each text, named after it.
    static std::vector<Engine::Ref<MissionStep>> AnnounceMission(const std::vector<std::string>& objectives) {
        auto steps = std::make_shared<Vrell::MissionStepList::element_type>();
        for (const std::string& text : objectives)
            steps->emplace_back(Engine::SceneObject::Create(text).AddComponent<MissionStep>())->objectiveText = text;
        // Announced only when every step has its text, since listeners build their rows from the
        // list they are given.
        Hub::TriggerMissionInitialized(steps);
        return *steps;
    }

    Engine::Ref<Engine::CarController> truck;
    // Turns empty when the HUD is destroyed. Tests wait for that as the sign that the scene has
    // been left or reloaded.
    Engine::Ref<Vrell::UI::GamePlay::HUD::CoreGameplayHUDView> hud;
    std::vector<std::string> states;

private:
    static void BuildScene() {
        TestVehicles::AddGround();
        Vrell::Content::BuildDrivingRig();
        Vrell::Content::BuildInterface();
    }
};
