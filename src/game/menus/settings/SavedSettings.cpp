/*
 * Turns stored settings into engine state, on scene changes and on announcements. Music and gears
 * follow the event hub, while sound and the touch layout have to be applied by whoever changes
 * them between scenes.
 */
#include "game/menus/settings/SavedSettings.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Scenes.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/events/GameEventSystem.h"
#include "game/profile/SaveManager.h"

using namespace Engine;

namespace Vrell::SavedSettings {

namespace {

void ApplyMusic(bool isOn) {
    Audio::SetMusicVolume(isOn ? 1 : 0);
}

void OnSceneLoaded(Scene* /*scene*/, LoadMode mode) {
    // A scene loaded on top of another leaves the settings as they are.
    if (mode != LoadMode::Single) return;
    const PlayerData& profile = SaveManager::Data();
    ApplySound(profile.sound);
    ApplyMusic(profile.music);
    PlayerVehicles::ApplyGearChoice(profile.gearType);
    ApplyMobileController(profile.controlType);
}

}  // namespace

void KeepApplied() {
    // The subscribers are free functions, so no object's destruction ends these subscriptions.
    Scenes::loaded.Subscribe(&OnSceneLoaded);
    UI::GameEventSystem::OnMusicToggled.Subscribe(&ApplyMusic);
    UI::GameEventSystem::OnGearSelected.Subscribe(&PlayerVehicles::ApplyGearChoice);
}

void ApplySound(bool isOn) {
    Audio::SetSoundVolume(isOn ? 1 : 0);
}

void ApplyControlType(int type) {
    VehicleSettings::Get().controllerType = type == kTouch ? ControllerType::Mobile : ControllerType::Keyboard;
}

void ApplyMobileController(std::string_view controlType) {
    // "Steering" has no test of its own and lands here. The comparison is exact, so "tilt" would
    // also give the wheel.
    MobileLayout layout = MobileLayout::SteeringWheel;
    if (controlType == "Arrows") layout = MobileLayout::TouchButtons;
    if (controlType == "Tilt") layout = MobileLayout::Tilt;
    if (controlType == "Joystick") layout = MobileLayout::Joystick;
    VehicleSettings::Get().SetLayout(layout);
}

}  // namespace Vrell::SavedSettings
