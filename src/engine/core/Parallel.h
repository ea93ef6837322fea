#pragma once

#include <cstddef>
#include <functional>

namespace Engine {

/// Runs `work(index)` for every index below `count`, on this thread and up to seven others at once, and returns when
/// all are done; an exception thrown by any of them is thrown again here. For work on main memory alone, done while
/// loading: each call may read only what none of the others changes, and may not use the GPU.
void ForEachAtOnce(std::size_t count, const std::function<void(std::size_t index)>& work);

}  // namespace Engine
