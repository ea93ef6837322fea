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

}  // namespace Engine::Files
