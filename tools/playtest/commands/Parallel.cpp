/*
 * Forks one child process per job, keeps no more of them alive than the limit allows, and collects
 * them as they end. The parent remembers its children by process id in a map, and the loop runs
 * until no job is left to start and that map is empty. A child reports back through its exit
 * status, so what a job changes in memory reaches neither the parent nor the other jobs.
 */
#include "tools/playtest/commands/Parallel.h"

#include <cstdlib>
#include <map>
#include <system_error>
#include <thread>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Playtest {
namespace {

// A JOBS value of 0 or one that is not a number gives 1, as does hardware_concurrency answering 0
// for an unknown count. With a limit of 0 the loop would wait without having a child.
std::size_t ProcessLimit() {
    const char* wanted = std::getenv("JOBS");
    return std::max<std::size_t>(1, wanted ? std::strtoul(wanted, nullptr, 10) : std::thread::hardware_concurrency());
}

[[noreturn]] void RunAndExit(const Job& job) {
    bool succeeded = false;
    try {
        succeeded = job.run();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", job.name, failure.what());
    }
    // Returning instead would let the child carry on with the parent's loop and fork the remaining
    // jobs itself.
    std::exit(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace

bool RunInParallel(const std::vector<Job>& jobs) {
    std::map<pid_t, const Job*> running;
    bool allSucceeded = true;
    for (auto next = jobs.begin(); next != jobs.end() || !running.empty();) {
        if (next != jobs.end() && running.size() < ProcessLimit()) {
            std::fflush(nullptr);  // Or the child would print what is buffered a second time.
            const pid_t child = fork();
            if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
            if (child == 0) RunAndExit(*next);
            running[child] = &*next++;
            continue;
        }
        int status = 0;
        const pid_t child = wait(&status);
        if (child < 0) throw std::system_error(errno, std::generic_category(), "wait");
        const auto ended = running.extract(child);
        if (ended.empty() || status == 0) continue;
        fmt::print(stderr, "{} {}\n", ended.mapped()->name, WIFSIGNALED(status) ? "crashed" : "failed");
        allSucceeded = false;
    }
    return allSucceeded;
}

}  // namespace Playtest
