/*
 * Checks that a file lock refuses a second holder until the first one is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/Files.h"
#include "engine/platform/Folders.h"

using namespace Engine;

namespace {

TEST(FilesTest, ALockHasOneHolderAtATimeAndIsFreeAgainWhenItEnds) {
    const Folders::Temporary folder;
    const auto file = folder.Path() / "lock";
    // Held by pointer so that the lock can end in mid-test.
    auto first = std::make_unique<Files::Lock>();
    ASSERT_TRUE(first->TryTake(file));
    Files::Lock second;
    EXPECT_FALSE(second.TryTake(file));
    first.reset();
    EXPECT_TRUE(second.TryTake(file));
    EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
