#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Playtest {

struct Job {
    std::string name;
    std::function<bool()> run;  ///< Answers whether all went well.
};

/// Runs each job in a process of its own, since a process holds one game at a time. As many run at once as the
/// variable JOBS says, or else as there are cores. A job that fails, throws or crashes is named on the terminal.
/// Answers whether all went well.
bool RunInParallel(const std::vector<Job>& jobs);

}  // namespace Playtest
