/*
 * Connects the settings toggles to the profile. Opening the screen copies the profile into the
 * toggles silently; a change by the player goes the other way, through a handler that saves first,
 * then tells the event hub, then raises the screen's own event. Controls and gears are groups of
 * toggles tied to names by position, and the name is what the profile stores.
 */
#include "game/menus/settings/SettingsUI.h"

#include <algorithm>
#include <span>

#include "engine/core/Log.h"
#include "game/events/GameEventSystem.h"
#include "game/menus/settings/SavedSettings.h"
#include "game/profile/SaveManager.h"

using namespace Engine;

namespace Vrell::UI {

namespace {

using Names = std::span<const std::string_view>;

// The order must match `ControlToggles`. These names are saved in the profile and compared again
// in `ApplyMobileController`, so renaming one here alone would make older profiles show the first
// toggle.
constexpr std::array<std::string_view, 4> kControlNames{"Steering", "Arrows", "Tilt", "Joystick"};
constexpr std::array<std::string_view, 3> kGearNames{"Auto", "Semi-Auto", "Manual"};

std::string NameAt(Names names, int index) {
    // An index out of range falls back to the first name: among the controls, 2 gives "Tilt",
    // while -1 and 4 give "Steering".
    return std::string(names[index >= 0 && index < std::ssize(names) ? index : 0]);
}

int IndexOf(Names names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    // An unknown name counts as the first, matching the fallback in `NameAt`, so a group has a
    // choice to show whatever the profile holds.
    return found == names.end() ? 0 : static_cast<int>(found - names.begin());
}

// Writes one profile field, picked by member pointer, and saves at once. Handlers call it before
// they announce, so a listener that reads the profile finds the new value.
template <class T>
void Store(T PlayerData::*setting, const T& value) {
    SaveManager::Data().*setting = value;
    SaveManager::Save();
}

void Show(Toggle* toggle, bool isOn) {
    // A notifying call would run the handlers while the screen is merely being filled in, saving
    // and announcing settings that nobody changed.
    if (toggle) toggle->SetOnWithoutNotify(isOn);
}

void ShowChoice(std::span<Toggle* const> toggles, int chosen) {
    // Sets the whole group, switching the others off as well, so the result does not depend on
    // what the toggles showed before.
    for (int i = 0; i < std::ssize(toggles); ++i) Show(toggles[i], i == chosen);
}

/// Only the toggle that comes on counts, so a change of choice makes one call.
void BindChoices(SettingsUI* screen, std::span<Toggle* const> toggles, Names names,
                 void (SettingsUI::*choose)(const std::string&)) {
    for (int i = 0; i < std::ssize(toggles); ++i) {
        if (!toggles[i]) continue;
        // The name is worked out now and kept in the callback as its own string. A missing toggle
        // is skipped without shifting the names of those after it.
        toggles[i]->onValueChanged.Subscribe(screen, [screen, choose, name = NameAt(names, i)](bool isOn) {
            if (isOn) (screen->*choose)(name);
        });
    }
}

}  // namespace

void SettingsUI::OnPushed() {
    VrellAnimatedView::OnPushed();
    RefreshTogglesFromPrefs();
}

void SettingsUI::OnMusicToggled(bool isOn) {
    Store(&PlayerData::music, isOn);
    // Also what changes the volume: `SavedSettings` listens to the hub for music once
    // `KeepApplied` has run.
    GameEventSystem::TriggerMusicToggled(isOn);
    onMusicToggledEvent.Raise(isOn);
}

void SettingsUI::OnSoundToggled(bool isOn) {
    Store(&PlayerData::sound, isOn);
    // Applied directly, because `SavedSettings` does not subscribe to sound changes.
    SavedSettings::ApplySound(isOn);
    GameEventSystem::TriggerSoundToggled(isOn);
    onSoundToggledEvent.Raise(isOn);
}

void SettingsUI::OnVibrationToggled(bool isOn) {
    Store(&PlayerData::vibrationsEnabled, isOn);
    GameEventSystem::TriggerVibrationToggled(isOn);
    onVibrationToggledEvent.Raise(isOn);
}

void SettingsUI::OnPersonalizedAdsToggled(bool isOn) {
    Store(&PlayerData::personalizedAdsEnabled, isOn);
    GameEventSystem::TriggerPersonalizedAdsToggled(isOn);
    onPersonalizedAdsToggledEvent.Raise(isOn);
}

void SettingsUI::OnControlSelected(const std::string& controlType) {
    Store(&PlayerData::controlType, controlType);
    // Puts the new layout into effect now rather than at the next scene load.
    SavedSettings::ApplyMobileController(controlType);
    AnnounceControl(controlType);
}

void SettingsUI::OnGearSelected(const std::string& gearType) {
    Store(&PlayerData::gearType, gearType);
    // The gear choice reaches the vehicles through the hub, where `KeepApplied` subscribes
    // `ApplyGearChoice`.
    GameEventSystem::TriggerGearSelected(gearType);
    onGearSelectedEvent.Raise(gearType);
}

void SettingsUI::OnControlModeChanged(int index) {
    const std::string controlType = GetControlStringFromIndex(index);
    Store(&PlayerData::controlType, controlType);
    AnnounceControl(controlType);
}

void SettingsUI::OnChooseControlsClicked() {
    Log::Info("[SettingsUI] 'Choose Controls' button clicked. Opening custom control layout...");
}

void SettingsUI::OnBackClicked() {
    // Off the stack the button does nothing.
    if (isInStack()) PopMe();
}

std::string SettingsUI::GetControlStringFromIndex(int index) {
    return NameAt(kControlNames, index);
}

std::string SettingsUI::GetGearStringFromIndex(int index) {
    return NameAt(kGearNames, index);
}

int SettingsUI::GetControlDropdownIndex(std::string_view controlType) {
    return IndexOf(kControlNames, controlType);
}

int SettingsUI::GetGearDropdownIndex(std::string_view gearType) {
    return IndexOf(kGearNames, gearType);
}

void SettingsUI::OnBecomeForeground() {
    VrellAnimatedView::OnBecomeForeground();
    GameEventSystem::TriggerStateChanged("SETTINGS");
}

void SettingsUI::SetupCallbacks() {
    const auto bind = [this](Toggle* toggle, void (SettingsUI::*handler)(bool)) {
        if (toggle) toggle->onValueChanged.Subscribe(this, handler);
    };
    bind(musicToggle, &SettingsUI::OnMusicToggled);
    bind(soundToggle, &SettingsUI::OnSoundToggled);
    bind(vibrationToggle, &SettingsUI::OnVibrationToggled);
    bind(personalizedAdsToggle, &SettingsUI::OnPersonalizedAdsToggled);
    // `BindChoices` pairs toggle `i` with name `i`, so each list of toggles goes with its own list
    // of names.
    BindChoices(this, ControlToggles(), kControlNames, &SettingsUI::OnControlSelected);
    BindChoices(this, GearToggles(), kGearNames, &SettingsUI::OnGearSelected);
    if (chooseControlsButton) chooseControlsButton->onClick.Subscribe(&OnChooseControlsClicked);
    if (backButton) backButton->onClick.Subscribe(this, &SettingsUI::OnBackClicked);
}

void SettingsUI::RefreshTogglesFromPrefs() {
    const PlayerData& profile = SaveManager::Data();
    Show(musicToggle, profile.music);
    Show(soundToggle, profile.sound);
    Show(vibrationToggle, profile.vibrationsEnabled);
    Show(personalizedAdsToggle, profile.personalizedAdsEnabled);
    // A stored "Joystick" gives index 3 and lights the fourth toggle. An unknown name lights the
    // first and leaves the profile unchanged.
    ShowChoice(ControlToggles(), GetControlDropdownIndex(profile.controlType));
    ShowChoice(GearToggles(), GetGearDropdownIndex(profile.gearType));
}

void SettingsUI::AnnounceControl(const std::string& controlType) {
    GameEventSystem::TriggerControlSelected(controlType);
    onControlSelectedEvent.Raise(controlType);
}

std::array<Toggle*, 4> SettingsUI::ControlToggles() const {
    // Same order as `kControlNames`. A toggle added here without a name there would be bound to
    // "Steering".
    return {steeringControlToggle, arrowsControlToggle, tiltControlToggle, joystickControlToggle};
}

std::array<Toggle*, 3> SettingsUI::GearToggles() const {
    // Same order as `kGearNames`: swapping two entries would make a toggle store the other one's
    // gear. Entries may be null, which `Show` and `BindChoices` allow for.
    return {autoGearToggle, semiAutoGearToggle, manualGearToggle};
}

}  // namespace Vrell::UI
