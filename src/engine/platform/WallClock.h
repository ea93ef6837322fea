#pragma once

#include <chrono>
#include <optional>
#include <string>

// The date and time on the player's wall, in their own time zone.
namespace Engine::WallClock {

using LocalTime = std::chrono::local_seconds;

LocalTime Now();

/// Leaves the device's clock for the rest of the run: from here on the time moves only with the frames, and with
/// further calls. A day passes with `Set(Now() + 24h)`.
void Set(LocalTime time);
/// `Runtime` calls this every frame.
void Tick(float realSeconds);

/// `pattern` is as for `strftime`, such as "%m/%d/%Y %H:%M:%S", and does not depend on the device's language.
std::string Format(LocalTime time, const char* pattern);
/// Nothing unless the whole text fits the pattern and names a real date.
std::optional<LocalTime> Parse(const std::string& text, const char* pattern);
/// Likewise, for a date and time written the way the device's language writes them.
std::optional<LocalTime> ParseDeviceFormat(const std::string& text);

}  // namespace Engine::WallClock
