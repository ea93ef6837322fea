#pragma once

#include "engine/core/Files.h"
#include "engine/core/JsonRecord.h"
#include "engine/core/Log.h"
#include "engine/platform/Folders.h"

// One record in a file of the data folder. Slow to compile: include it from .cpp files only.
namespace Engine::RecordFile {

/// A new record when there is no file, or when it cannot be read; such a file is logged and copied aside.
template <class Record>
Record Load(const char* name) {
    const auto file = Folders::Data() / name;
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) return {};
    try {
        Record record;
        JsonRecord::Read(Json::Load(file), record);
        return record;
    } catch (const JsonError& failure) {
        Log::Error("[Services] Failed to load {}", failure.what());
        Guarded("keeping an unreadable file", [&] { Files::CopyAside(file); });
        return {};
    }
}

/// Answers why it could not be written, if it could not.
template <class Record>
std::optional<std::string> Save(const char* name, const Record& record) {
    try {
        Files::WriteAtomically(Folders::Data() / name, JsonRecord::Write(record));
        return std::nullopt;
    } catch (const std::system_error& failure) {
        return failure.what();
    }
}

}  // namespace Engine::RecordFile
