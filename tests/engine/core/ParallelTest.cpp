/*
 * Checks that ForEachAtOnce visits each index exactly once, returns only when the work is done,
 * and passes a worker's exception on to the caller. Counters shared between threads are atomic.
 */
#include <atomic>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Parallel.h"

using namespace Engine;

namespace {

TEST(ParallelTest, EachIndexIsWorkedOnceAndAllAreDoneOnReturn) {
    for (const std::size_t count : {0UL, 1UL, 3UL, 1000UL}) {
        std::vector<std::atomic<int>> visits(count);
        ForEachAtOnce(count, [&](std::size_t index) { ++visits[index]; });
        for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(visits[i], 1) << count << ' ' << i;
    }
}

TEST(ParallelTest, AFailureOnAnyThreadIsThrownToTheCallerAfterTheOthersStop) {
    std::atomic<int> running = 0;
    std::atomic<int> finished = 0;
    const auto work = [&](std::size_t index) {
        ++running;
        // Leaves without lowering `running`, so exactly 1 must remain; a higher count would mean
        // that a worker was still busy.
        if (index == 7) throw std::runtime_error("seventh");
        ++finished;
        --running;
    };
    EXPECT_THROW(ForEachAtOnce(200, work), std::runtime_error);
    // Nothing still runs that could touch what the caller is about to free.
    EXPECT_EQ(running, 1);
    EXPECT_LT(finished, 200);
}

}  // namespace
