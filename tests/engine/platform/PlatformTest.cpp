/*
 * Checks that preferences outlive a relaunch and survive a store that cannot be read, and that a
 * wall clock once set advances with game time.
 */
#include "engine/core/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WallClock.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using namespace std::chrono_literals;

namespace {

using PreferencesTest = EngineTest;
using WallClockTest = EngineTest;

TEST_F(PreferencesTest, ValuesKeepTheirTypesAndAreWrittenOnPauseAndQuit) {
    Preferences::SetInt("count", 3);
    Game().SetPaused(true);
    EXPECT_THAT(Files::Read(DataFolder() / "preferences.json"), testing::HasSubstr("count"));
    // Set after the pause has written the store, so only the quit in Relaunch can save it. A whole
    // number must still come back as a float, which is why GetInt gives its fallback below.
    Preferences::SetFloat("whole", 2);
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("count"), 3);
    EXPECT_EQ(Preferences::GetFloat("whole"), 2);
    EXPECT_EQ(Preferences::GetInt("whole", -1), -1);
}

TEST_F(PreferencesTest, AnUnreadableStoreIsLoggedKeptAndBegunAnew) {
    const std::vector<std::string> files{
        "{\"a\": 1, ",           "", "[]", R"({"a": 1, "b": {}})", R"({"a": 99999999999})", "{\"a\": \"\xFF\"}",
        std::string(50'000, '[')};
    for (const std::string& bytes : files) {
        // Relaunch comes before the write, so that the new run meets these bytes when it first
        // loads its store.
        Relaunch();
        Files::WriteAtomically(DataFolder() / "preferences.json", bytes);
        EXPECT_FALSE(Preferences::HasKey("a"));
        EXPECT_TRUE(TakeError("[Preferences] Failed to load")) << bytes;
    }
    // The first unreadable store is the one kept; the later ones do not replace it.
    EXPECT_EQ(Files::Read(DataFolder() / "preferences.json.bad"), files.front());
}

TEST_F(WallClockTest, OnceSetItMovesWithTheFramesAlone) {
    constexpr const char* kPattern = "%m/%d/%Y %H:%M:%S";
    WallClock::Set(WallClock::Parse("02/27/2028 23:59:58", kPattern).value());
    RunFor(3.5f);
    // The frames bring the clock to 02/28 00:00:01.5, and a day more is 02/29, as 2028 is a leap
    // year. The pattern drops the half second.
    WallClock::Set(WallClock::Now() + 24h);
    EXPECT_EQ(WallClock::Format(WallClock::Now(), kPattern), "02/29/2028 00:00:01");

    for (const char* text : {"", "02/30/2028 10:00:00", "02/03/2028 10:00", "02/03/2028 10:00:00 sharp"}) {
        EXPECT_FALSE(WallClock::Parse(text, kPattern)) << text;
    }
}

}  // namespace
