/*
 * Checks that registering the content leaves the scene without root objects, even after frames
 * have run.
 */
#include "content/scenes/Install.h"
#include "tests/support/EngineTest.h"

namespace {

using InstallTest = EngineTest;

TEST_F(InstallTest, RegisteringTheContentBuildsNothing) {
    Vrell::Content::Install();
    Frames();
    EXPECT_THAT(Engine::RootObjects(), testing::IsEmpty());
}

}  // namespace
