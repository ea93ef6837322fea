#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole files. Each of these throws `std::system_error` when it fails.
namespace Engine::Files {

std::string Read(const std::filesystem::path& file);

/// Replaces the file in one step: whenever this fails or the process dies, the file holds all of its old content or
/// all of the new.
void WriteAtomically(const std::filesystem::path& file, std::string_view content);

/// Keeps a file that could not be understood as "name.bad", or "name.bad.2" and so on when earlier copies hold
/// something else. One that cannot even be read is moved there instead.
void CopyAside(const std::filesystem::path& file);

/// Holds a file until the object or the process ends, and no other lock, in this process or another, can take it
/// meanwhile. The file itself stays in place.
class Lock {
public:
    /// Creates the file when it is missing. False while another lock holds it. A file that cannot even be opened, as
    /// in a read-only folder that lacks it, guards nothing, and the hold counts as taken.
    bool TryTake(const std::filesystem::path& file);

    Lock() = default;
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock();

private:
    int descriptor = -1;
};

}  // namespace Engine::Files
