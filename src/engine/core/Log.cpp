/*
 * Passes each message to the log file, the terminal and the listeners of `written`, and counts
 * errors and caught exceptions. The file is optional: until `OpenFile` succeeds, the other two
 * work without it.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include "engine/core/Service.h"

namespace Engine::Log {
namespace {

constexpr std::size_t kFileCapBytes = 1 << 20;

struct State {
    std::unique_ptr<spdlog::logger> file;
    int errors = 0;
    int exceptions = 0;
};

bool terminalOutput = true;

spdlog::level::level_enum ToSpdlog(Level level) {
    if (level == Level::Info) return spdlog::level::info;
    return level == Level::Warning ? spdlog::level::warn : spdlog::level::err;
}

}  // namespace

void Write(Level level, std::string_view text) {
    auto& state = Service<State>();
    if (level == Level::Error) ++state.errors;
    if (state.file) state.file->log(ToSpdlog(level), text);
    if (terminalOutput && level != Level::Info) {
        std::fputs(fmt::format("{}: {}\n", level == Level::Error ? "error" : "warning", text).c_str(), stderr);
    }
    // Raised last, so listeners find an error already counted.
    written.Raise(level, text);
}

void OpenFile(const std::filesystem::path& file) {
    try {
        // The file is rotated at 1,048,576 bytes, with one older file kept. This kind of sink
        // takes no lock, so only one thread may write at a time.
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_st>(file.string(), kFileCapBytes, 1);
        auto logger = std::make_unique<spdlog::logger>("log", std::move(sink));
        logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %l: %v");
        // `Info` is the lowest level in use, so every line is flushed at once and outlasts a crash
        // of the process.
        logger->flush_on(spdlog::level::info);
        // Stored only when complete: if opening fails, an earlier log stays in use.
        Service<State>().file = std::move(logger);
    } catch (const spdlog::spdlog_ex& failure) {
        Warning("[Log] No log file: {}", failure.what());
    }
}

void SetTerminalOutput(bool on) {
    terminalOutput = on;
}

void CaughtException(std::string_view source) {
    ++Service<State>().exceptions;
    try {
        // Rethrows the exception being handled to learn its type, so call this only from within a
        // `catch`; elsewhere `throw` ends the process.
        throw;
    } catch (const std::exception& failure) {
        Error("Exception in {}: {}", source, failure.what());
    } catch (...) {
        Error("Exception in {}", source);
    }
}

int ErrorCount() {
    return Service<State>().errors;
}

int ExceptionCount() {
    return Service<State>().exceptions;
}

}  // namespace Engine::Log
