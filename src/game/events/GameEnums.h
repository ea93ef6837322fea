#pragma once

#include <string>

namespace Vrell {

/// The numbers are stored in the profile, where 0 means that no mode was launched yet.
enum class ModeType { Career = 2, EasyParking = 3, HardParking = 4, StuntMode = 5, QDX = 6, FreeRoam = 7 };

/// The enumerator's name, or the number for a value that has none.
std::string ToString(ModeType mode);

/// In the order of the customization screen's tabs.
enum class CustomizationCategory { BodyPaint, Rims, WindowPaint, RimsPaint, CaliperPaint, Spoiler, NumberPlate };
constexpr int kCustomizationCategoryCount = 7;

}  // namespace Vrell

namespace Vrell::UI::GamePlay::HUD {

/// How the player works one axis of a machine.
enum class InteractiveControlType { Slider, Button };

}  // namespace Vrell::UI::GamePlay::HUD
