#pragma once

#include <string_view>

// Carries the profile's settings out in the engine.
namespace Vrell::SavedSettings {

/// In the profile's integer store, and absent until the player has chosen.
constexpr const char* kControlTypeKey = "ControlType";
constexpr int kTouch = 0;
constexpr int kKeyboard = 1;

/// For the rest of the run: applies sound, music, gears and the touch layout with every change of scene, and the
/// music and gear settings whenever the hub announces them.
void KeepApplied();

void ApplySound(bool isOn);
/// Any type but `kTouch` means the keyboard.
void ApplyControlType(int type);
/// Sets the touch layout. An unknown name means the steering wheel.
void ApplyMobileController(std::string_view controlType);

}  // namespace Vrell::SavedSettings
