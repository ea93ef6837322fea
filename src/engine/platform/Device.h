#pragma once

#include <optional>
#include <string>

#include "engine/core/Signal.h"

// What the game may ask about the machine that it runs on.
namespace Engine::Device {

struct Region {
    std::string code;  ///< Two letters, such as "DE".
    std::string englishName;
};

/// Answers that a test or a playtest gives in the machine's place, for the rest of the run.
struct Overrides {
    std::optional<int> memoryMegabytes;
    std::optional<bool> online;
    std::optional<bool> phone;
};
Overrides& Pretend();

int MemoryMegabytes();
bool IsPhone();
/// Whether any network is connected; it may still lead nowhere.
bool IsOnline();
/// From the user's locale. "ZZ" and "Unknown Region" when that names none.
Region CurrentRegion();

/// Shakes a phone, with a strength in 0..1. Anything else has no motor, and only raises `vibrated`.
void Vibrate(float strength, float seconds);
inline StaticSignal<float, float> vibrated;

/// Shows a web address in the browser. A run without a window only logs it.
void OpenAddress(const std::string& address);

}  // namespace Engine::Device
