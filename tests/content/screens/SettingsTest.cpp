/*
 * Changes settings through the screens and checks them twice where it matters: at once, and again
 * after a relaunch that has to bring them back from storage. It also covers the control chooser,
 * which asks on the first start, holds time while it is open and is skipped on a phone. A relaunch
 * tears down the game, so the fixture must be started again before the next screen is shown.
 */
#include <gmock/gmock.h>

#include "content/screens/Settings.h"
#include "engine/audio/Audio.h"
#include "engine/platform/Device.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/menus/settings/SettingsUI.h"
#include "game/profile/SaveManager.h"
#include "tests/content/screens/HudTest.h"

using namespace Engine;
using namespace Vrell;

namespace {

using SettingsTest = HudTest;

TEST_F(SettingsTest, ChangesTakeEffectAtOnceAndAtTheNextLaunch) {
    const auto expectChanged = [] {
        EXPECT_EQ(Audio::SoundVolume(), 0);
        EXPECT_EQ(Audio::MusicVolume(), 0);
        EXPECT_FALSE(VehicleSettings::Get().automaticGears);
        EXPECT_EQ(VehicleSettings::Get().Layout(), MobileLayout::Joystick);
    };
    // The layout starts as the steering wheel, so finding the joystick later proves a change.
    EXPECT_EQ(VehicleSettings::Get().Layout(), MobileLayout::SteeringWheel);
    std::vector<std::string> announced;
    Show<UI::SettingsUI>().onControlSelectedEvent.Subscribe(
        [&](const std::string& name) { announced.push_back(name); });
    for (const char* control : {"SOUND", "MUSIC", "MANUAL", "JOYSTICK"}) Click(control);
    expectChanged();
    // Only the choice of controls is announced; sound, music and gears change silently.
    EXPECT_THAT(announced, testing::ElementsAre("Joystick"));

    Relaunch();
    Start();
    expectChanged();
    const auto& screen = Show<UI::SettingsUI>();
    EXPECT_TRUE(screen.manualGearToggle->IsOn() && screen.joystickControlToggle->IsOn());
    EXPECT_FALSE(screen.soundToggle->IsOn() || screen.musicToggle->IsOn() || screen.autoGearToggle->IsOn());
}

TEST_F(SettingsTest, TheChooserAsksOnceAndHoldsTheGameMeanwhile) {
    Build(Content::BuildControlChooser);
    Frames(2);
    Press(Key::Escape);
    EXPECT_TRUE(hud->isTopMost()) << "no pause menu may open under it";
    EXPECT_EQ(Time::Scale(), 0);
    // Applied without picking anything, so the keyboard is the choice already marked.
    Click("APPLY");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(VehicleSettings::Get().controllerType, ControllerType::Keyboard);

    Relaunch();
    Start();
    Build(Content::BuildControlChooser);
    Frames(2);
    // The chooser is built again after the relaunch but stays away, because an answer is already
    // stored.
    EXPECT_EQ(Control("APPLY"), nullptr);
    EXPECT_EQ(VehicleSettings::Get().controllerType, ControllerType::Keyboard);
}

TEST_F(SettingsTest, APhoneIsNotAsked) {
    Device::Pretend().phone = true;
    Build(Content::BuildControlChooser);
    Frames(2);
    EXPECT_EQ(Control("APPLY"), nullptr);
    // The default of -1 would come back if nothing had been stored, so 0 shows that the phone's
    // choice was written without asking.
    EXPECT_EQ(SaveManager::GetInt("ControlType", -1), 0);
}

TEST_F(SettingsTest, ChoosingControlsInThePauseLeavesTheGamePaused) {
    // Set to the keyboard first, so that choosing touch is a real change.
    VehicleSettings::Get().controllerType = ControllerType::Keyboard;
    for (const char* control : {"PAUSE", "SETTINGS", "CHOOSE CONTROLS", "TOUCH", "APPLY", "BACK"}) Click(control);
    EXPECT_EQ(VehicleSettings::Get().controllerType, ControllerType::Mobile);
    // Opened from the pause, the chooser must leave time as it found it; setting it to 1 on APPLY
    // would let the game run behind the menu.
    EXPECT_EQ(Time::Scale(), 0);
}

}  // namespace
