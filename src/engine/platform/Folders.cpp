/*
 * Works out where the program reads and writes its files, from the XDG variables, the user's home
 * and the place of the executable. The data folder is settled by `SetData` or by the first `Data`
 * call, and `Pictures` depends on it, so a folder for this run should be set before either is
 * asked.
 */
#include "engine/platform/Folders.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Service.h"

namespace Engine::Folders {
namespace fs = std::filesystem;
namespace {

constexpr const char* kApplicationFolder = "haulmere";

struct Chosen {
    fs::path data;
};

fs::path Environment(const char* variable) {
    const char* value = std::getenv(variable);
    // An unset variable becomes an empty path, which is not absolute and so leads callers to their
    // defaults.
    return value ? value : "";
}

fs::path UserData() {
    const fs::path xdg = Environment("XDG_DATA_HOME");
    return (xdg.is_absolute() ? xdg : Environment("HOME") / ".local/share") / kApplicationFolder;
}

/// Its name depends on the desktop's language, and is listed as XDG_PICTURES_DIR="$HOME/Bilder".
fs::path UserPictures() {
    constexpr std::string_view kKey = "XDG_PICTURES_DIR=\"";
    constexpr std::string_view kHome = "$HOME/";
    const fs::path home = Environment("HOME");
    const fs::path xdg = Environment("XDG_CONFIG_HOME");
    std::ifstream list((xdg.is_absolute() ? xdg : home / ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(list, line);) {
        if (!line.starts_with(kKey)) continue;
        const std::string folder = line.substr(kKey.size(), line.rfind('"') - kKey.size());
        // Joining to an absolute path yields that path alone, so "/mnt/photos" stays as it is
        // while "$HOME/Bilder" lands in the home folder.
        return home / (folder.starts_with(kHome) ? folder.substr(kHome.size()) : folder);
    }
    return home / "Pictures";
}

const fs::path& Installed() {
    // Two levels up from the program: /usr/bin/game leads to /usr/share/haulmere.
    static const fs::path folder =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / kApplicationFolder;
    return folder;
}

}  // namespace

const fs::path& Data() {
    const auto& chosen = Service<Chosen>();
    // Going through SetData creates the default folder too, and fills the very object that
    // `chosen` refers to.
    if (chosen.data.empty()) SetData(UserData());
    return chosen.data;
}

void SetData(const fs::path& folder) {
    Service<Chosen>().data = folder;
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (failure) Log::Error("[Folders] Cannot create the data folder {}: {}", folder.string(), failure.message());
}

fs::path Pictures() {
    return Data() == UserData() ? UserPictures() : Data() / "Pictures";
}

fs::path Assets() {
    return Installed() / "assets";
}

fs::path Fonts() {
    return Installed() / "fonts";
}

Temporary::Temporary() {
    // mkdtemp overwrites the six X's in place, so the string must be writable and holds the real
    // name afterwards.
    std::string pattern = (fs::temp_directory_path() / kApplicationFolder).string() + "-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    path = pattern;
}

Temporary::~Temporary() {
    // An exception leaving a destructor would end the program, so a failed removal is dropped.
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace Engine::Folders
