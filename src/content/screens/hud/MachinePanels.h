#pragma once

#include <string>

namespace Vrell::Content {

/// The panels of the forklift, the cranes and the interactive steps.
void RegisterMachinePanels();

/// The names of the hints that those panels offer.
namespace MachineHints {
/// Slot 0 is the upright slider for forks or winch, 1 the level one, and 2 the other upright one.
std::string Slot(int slot);
constexpr const char* kHoldButton = "hold-button";
constexpr const char* kSlider = "interaction-slider";
}  // namespace MachineHints

}  // namespace Vrell::Content
