#pragma once

#include <filesystem>

namespace Engine::Folders {

/// Where this run keeps what it saves: the folder given to `SetData`, else the user's XDG data folder.
const std::filesystem::path& Data();

/// Creates the folder when it is missing. Failing that is logged, and shows again when something is written.
void SetData(const std::filesystem::path& folder);

/// The user's pictures folder. A run with a data folder of its own keeps its pictures in there.
std::filesystem::path Pictures();

/// The read-only tables and the fonts, found relative to the running program.
std::filesystem::path Assets();
std::filesystem::path Fonts();

/// An empty folder of its own, removed again with all that it holds.
class Temporary {
public:
    Temporary();
    Temporary(const Temporary&) = delete;
    Temporary& operator=(const Temporary&) = delete;
    ~Temporary();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace Engine::Folders
