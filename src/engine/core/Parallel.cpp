#include "engine/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <future>
#include <system_error>
#include <thread>
#include <vector>

namespace Engine {

void ForEachAtOnce(std::size_t count, const std::function<void(std::size_t)>& work) {
    constexpr std::size_t kMostThreads = 8;
    const std::size_t hardware = std::max<std::size_t>(std::thread::hardware_concurrency(), 1);
    const std::size_t threads = std::min({count, hardware, kMostThreads});
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        try {
            for (std::size_t index = next++; index < count; index = next++) work(index);
        } catch (...) {
            next = count;  // The others take no further turns.
            throw;
        }
    };
    std::vector<std::future<void>> others;
    others.reserve(threads > 1 ? threads - 1 : 0);
    for (std::size_t thread = 1; thread < threads; ++thread) {
        try {
            others.push_back(std::async(std::launch::async, takeTurns));
        } catch (const std::system_error&) {
            break;  // No more threads to be had: those there are take the rest.
        }
    }
    // Whatever fails, all the others finish before what they use goes out of scope.
    std::exception_ptr failure;
    try {
        takeTurns();
    } catch (...) {
        failure = std::current_exception();
    }
    for (auto& other : others) {
        try {
            other.get();
        } catch (...) {
            if (!failure) failure = std::current_exception();
        }
    }
    if (failure) std::rethrow_exception(failure);
}

}  // namespace Engine
