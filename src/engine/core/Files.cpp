/*
 * Reads, replaces and sets aside whole files through POSIX descriptors, and locks them with
 * `flock`. `OpenFile` owns a descriptor and turns failed calls into `std::system_error`; `Read`
 * and `WriteAtomically` are built on it, and `CopyAside` on both of them.
 */
#include "engine/core/Files.h"

#include <array>
#include <cerrno>
#include <optional>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace Engine::Files {
namespace fs = std::filesystem;
namespace {

class OpenFile {
public:
    // `path` is declared before `descriptor`, so it is already filled when `open` uses it. After a
    // throw here the destructor does not run, so no negative descriptor is closed.
    OpenFile(fs::path file, int flags)
        : path(std::move(file)), descriptor(open(path.c_str(), flags | O_CLOEXEC, 0666)) {
        if (descriptor < 0) Fail();
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { close(descriptor); }

    std::string ReadAll() const {
        std::string content;
        std::array<char, 1 << 14> block{};
        while (const ssize_t count = read(descriptor, block.data(), block.size())) {
            content.append(block.data(), Transferred(count));
        }
        return content;
    }

    void WriteAndSync(std::string_view rest) const {
        while (!rest.empty()) rest.remove_prefix(Transferred(write(descriptor, rest.data(), rest.size())));
        if (fsync(descriptor) != 0) Fail();
    }

private:
    std::size_t Transferred(ssize_t result) const {
        // A call interrupted by a signal counts as 0 bytes moved, and the loops above then try
        // again.
        if (result < 0 && errno != EINTR) Fail();
        return result < 0 ? 0 : static_cast<std::size_t>(result);
    }

    [[noreturn]] void Fail() const { throw std::system_error(errno, std::generic_category(), path.string()); }

    fs::path path;
    int descriptor;
};

/// Makes a rename outlast a power cut. Not every file system can, and the file is whole either way.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

std::optional<std::string> TryRead(const fs::path& file) {
    try {
        return Read(file);
    } catch (const std::system_error&) {
        return std::nullopt;
    }
}

}  // namespace

std::string Read(const fs::path& file) {
    return OpenFile(file, O_RDONLY).ReadAll();
}

void WriteAtomically(const fs::path& file, std::string_view content) {
    const fs::path draft = file.string() + ".tmp";
    try {
        // The draft lies in the same folder because a rename cannot cross file systems. It is
        // synced and closed by the end of this statement; renaming sooner could leave a file
        // without its content after a power cut.
        OpenFile(draft, O_WRONLY | O_CREAT | O_TRUNC).WriteAndSync(content);
        fs::rename(draft, file);
    } catch (const std::system_error&) {
        unlink(draft.c_str());
        throw;
    }
    SyncFolder(file.parent_path());
}

void CopyAside(const fs::path& file) {
    const auto content = TryRead(file);
    fs::path copy = file.string() + ".bad";
    for (int number = 2; fs::exists(copy); ++number) {
        // An equal copy ends the search, so the same bad content is not kept twice. If `.bad`
        // holds something else, `.bad.2` is tried next.
        if (content && TryRead(copy) == content) return;
        copy = fmt::format("{}.bad.{}", file.string(), number);
    }
    if (content) {
        WriteAtomically(copy, *content);
    } else {
        fs::rename(file, copy);
    }
}

bool Lock::TryTake(const fs::path& file) {
    // The descriptor is kept after a failed try, so a later call asks again on the same one.
    if (descriptor < 0) descriptor = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (descriptor < 0) return true;
    // Only `EWOULDBLOCK` means another holder; other errors, as where locks are unsupported, count
    // as taken.
    return flock(descriptor, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

Lock::~Lock() {
    if (descriptor >= 0) close(descriptor);
}

}  // namespace Engine::Files
