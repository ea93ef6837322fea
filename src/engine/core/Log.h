#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Signal.h"

namespace Engine::Log {

enum class Level { Info, Warning, Error };

/// Raised for every line.
inline StaticSignal<Level, std::string_view> written;

void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// From now until the end of the run every line also goes to `file`, which is capped in size and keeps one
/// predecessor. A file that cannot be opened is a warning.
void OpenFile(const std::filesystem::path& file);

/// Whether warnings and errors are shown on the terminal. They are unless this says otherwise.
void SetTerminalOutput(bool on);

/// Logs the exception being handled as an error that came out of `source`.
void CaughtException(std::string_view source);

/// Error lines of this run, and how many of them were caught exceptions.
int ErrorCount();
int ExceptionCount();

}  // namespace Engine::Log

namespace Engine {

/// Calls game code from the engine: whatever it throws is logged, and the engine carries on.
template <class Action>
void Guarded(std::string_view source, Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        Log::CaughtException(source);
    }
}

}  // namespace Engine
