/*
 * Keeps a local copy of keyed texts in two maps, values read or sent at the last exchange and
 * values set since, and reconciles them with a folder of files.
 */
#include "engine/services/desktop/FolderCloudStore.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/platform/Folders.h"

namespace Engine {

constexpr const char* kValueExtension = ".cloud";

std::string FolderCloudStore::GetString(const std::string& key) const {
    if (unsent.contains(key)) return unsent.at(key);
    return received.contains(key) ? received.at(key) : "";
}

void FolderCloudStore::Synchronize() {
    try {
        Exchange();
        synchronized.send(true);
    } catch (const std::system_error& failure) {
        Log::Warning("[Services] The cloud folder cannot be reached: {}", failure.what());
        synchronized.send(false);
    }
}

void FolderCloudStore::Exchange() {
    const auto folder = chosen.empty() ? Folders::Data() / "cloud" : chosen;
    if (chosen.empty()) std::filesystem::create_directories(folder);

    // Starting from `unsent` lets local values win: with "7" set here and "5" in the folder, the
    // file is not read and "7" is written.
    Values merged = unsent;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const auto& file = entry.path();
        if (file.extension() == kValueExtension && !merged.contains(file.stem()))
            merged[file.stem()] = Files::Read(file);
    }
    for (const auto& [key, value] : unsent) Files::WriteAtomically(folder / (key + kValueExtension), value);
    // Reached only if no read or write threw, so a failed exchange keeps `unsent` for another try.
    received = std::move(merged);
    unsent.clear();
}

}  // namespace Engine
