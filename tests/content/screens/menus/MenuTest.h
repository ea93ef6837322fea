#pragma once

#include <string>
#include <vector>

#include "content/scenes/Install.h"
#include "engine/scene/Scenes.h"
#include "game/catalogue/OJX.h"
#include "game/events/GameEventSystem.h"
#include "game/profile/SaveManager.h"
#include "game/views/GlobalViewStack.h"
#include "game/views/modal/ModalWindow.h"
#include "tests/support/EngineTest.h"
#include "tools/playtest/driver/Player.h"

/// The real menus, worked by a player.
class MenuTest : public EngineTest {
protected:
    MenuTest() {
        Vrell::Content::Install();
        Vrell::UI::GameEventSystem::OnStateChanged.Subscribe(
            [this](const std::string& state) { states.push_back(state); });
    }

    void OpenMenu() {
        Engine::Scenes::Load(Vrell::OJX::MAINMENU_INDEX);
        player.WaitFor("PLAY");
    }
    /// With the first truck taken.
    void OpenGarage(int cash) {
        Vrell::SaveManager::Data().cash = cash;
        Vrell::SaveManager::UnlockVehicle(0);
        OpenMenu();
        player.Click("PLAY");
        player.WaitFor("NEXT");
    }

    /// Null when another kind of view is on top.
    template <class View>
    static View* Top() {
        return dynamic_cast<View*>(Vrell::UI::GlobalViewStack::Instance()->top());
    }
    /// The header of the dialog or toast that is showing, if any.
    static std::string Dialog() {
        for (const auto* window : Engine::FindAll<Vrell::ModalWindowBase>()) {
            if (window->Visible()) return window->headerText->GetText();
        }
        return "";
    }
    /// The profile as it is on disk.
    static Vrell::PlayerData& Saved() {
        Vrell::SaveManager::Load();
        return Vrell::SaveManager::Data();
    }

    Playtest::Player player{Game()};
    std::vector<std::string> states;
};
