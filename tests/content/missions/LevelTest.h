#pragma once

#include "content/missions/LevelCatalogue.h"
#include "content/scenes/Install.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Resources.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "game/catalogue/OJX.h"
#include "game/menus/settings/SavedSettings.h"
#include "game/profile/SaveManager.h"
#include "game/views/loading/LoadingManager.h"
#include "tests/support/EngineTest.h"
#include "tools/playtest/driver/autopilot/Autopilot.h"

/// The whole game, played in the game scene by a player who has chosen the touch controls.
class LevelTest : public EngineTest {
protected:
    using Autopilot = Playtest::Autopilot;
    using Outcome = Autopilot::Outcome;

    Playtest::Player player{Game()};

    LevelTest() {
        Engine::Screen::SetSize({1280, 720});
        Vrell::Content::Install();
        Vrell::SaveManager::SetInt(Vrell::SavedSettings::kControlTypeKey, Vrell::SavedSettings::kTouch);
    }

    /// Returns when the player has the truck.
    void Enter(Vrell::ModeType mode, int level = 0, int vehicle = 0) {
        Playtest::ChooseLevel(mode, level, vehicle);
        Vrell::LoadingManager::StartLoading(Vrell::OJX::CAREER_GAMESCENE_INDEX);
        AwaitNewTruck();
    }

    /// Makes these levels, a JSON list without its brackets, the only ones of the game.
    static void UseLevels(Vrell::ModeType mode, const std::string& levels) {
        const auto catalogue = std::make_shared<Vrell::LevelDataset>();
        catalogue->allModes = {
            Vrell::Content::ReadMode(mode, Engine::Json::Parse("{\"levels\": [" + levels + "]}", "test.json"))};
        Engine::Resources::Register(Vrell::LevelDataset::kResourceName, [catalogue] { return catalogue; });
    }

    void AwaitNewTruck() {
        const Engine::Ref<Engine::CarController> old = Engine::PlayerVehicles::Active();
        player.WaitUntil("a new truck", [&] { return !old && Engine::PlayerVehicles::Active(); });
        player.WaitFor("PAUSE");
    }

    static Engine::CarController& Truck() { return *Engine::Ref(Engine::PlayerVehicles::Active()); }
};
