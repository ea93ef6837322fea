/*
 * Writes PNG content into an album folder straight away, but holds back the outcome. `Save` queues
 * the caller's report in `Reports`, which runs it in the input stage of a frame, so `done` is not
 * called from inside `Save`, even for a refused type.
 */
#include "engine/services/Gallery.h"

#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Runtime.h"

namespace Engine::Gallery {
namespace fs = std::filesystem;
namespace {

struct Reports {
    Reports() {
        Runtime::AddToFrame(Stage::Input, [this] {
            // The list is emptied first, so a report that saves again adds to a fresh list.
            for (const auto& report : std::exchange(due, {})) Guarded("Gallery", report);
        });
    }

    std::vector<std::function<void()>> due;
};

fs::path FreeFile(const fs::path& album, const std::string& name) {
    fs::path file = album / (name + ".png");
    // If "shot.png" is taken, "shot_2.png" is tried, then "shot_3.png".
    for (int number = 2; fs::exists(file); ++number) file = album / fmt::format("{}_{}.png", name, number);
    return file;
}

/// Answers what went wrong, if anything.
std::string Write(const std::vector<std::uint8_t>& content, const SaveOptions& options) try {
    const fs::path album = Folders::Pictures() / options.album;
    fs::create_directories(album);
    Files::WriteAtomically(FreeFile(album, options.fileName),
                           {reinterpret_cast<const char*>(content.data()), content.size()});
    return {};
} catch (const std::system_error& failure) {
    return failure.what();
}

}  // namespace

void Save(const std::vector<std::uint8_t>& content, const std::string& mimeType, const SaveOptions& options,
          Completion done) {
    // An empty error means success.
    std::string error = mimeType == "image/png" ? Write(content, options) : "cannot store " + mimeType;
    Service<Reports>().due.emplace_back(
        [report = std::move(done), reason = std::move(error)] { report(reason.empty(), reason); });
}

}  // namespace Engine::Gallery
