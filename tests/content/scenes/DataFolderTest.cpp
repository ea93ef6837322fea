#include <fstream>

#include <sys/mount.h>

#include "engine/core/Files.h"
#include "game/profile/Selection.h"
#include "tests/content/missions/LevelTest.h"

using namespace Engine;
using namespace Vrell;
namespace fs = std::filesystem;

namespace {

constexpr const char* kProfile = R"({"cash": 1234, "vehicleData": [{"id": 0, "isUnlocked": true}]})";

struct Trouble {
    std::string name;
    void (*cause)(const fs::path& folder);
    void (*end)(const fs::path& folder);
};

void PrintTo(const Trouble& trouble, std::ostream* out) {
    *out << trouble.name;
}

/// A read-only view of the folder over it. The files that the game holds open stay writable underneath.
void MakeReadOnly(const fs::path& folder) {
    ASSERT_EQ(mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr), 0) << std::strerror(errno);
    ASSERT_EQ(mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr), 0)
        << std::strerror(errno);
}

/// Fills the folder's file system to the last byte.
void Fill(const fs::path& folder) {
    std::ofstream filler(folder / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size())) filler.flush();
}

const std::vector<Trouble> kTroubles{
    {"read-only", MakeReadOnly, [](const fs::path& folder) { umount2(folder.c_str(), MNT_DETACH); }},
    {"full", Fill, [](const fs::path& folder) { fs::remove(folder / "filler"); }},
};

/// The game, played on a data folder of a small file system of its own, which the test can fill or make read-only.
/// That takes the right to mount, and the test is skipped without it.
class DataFolderTest : public EngineTest, public testing::WithParamInterface<Trouble> {
protected:
    Playtest::Player player{Game()};

    void SetUp() override {
        if (mount("tmpfs", DataFolder().c_str(), "tmpfs", 0, "size=512k") != 0)
            GTEST_SKIP() << "cannot mount a file system: " << std::strerror(errno);
        mounted = true;
        Files::WriteAtomically(Profile(), kProfile);
        Relaunch();
        Screen::SetSize({1280, 720});
        Content::Install();
        SaveManager::SetInt(SavedSettings::kControlTypeKey, SavedSettings::kTouch);
        saved = Files::Read(Profile());
    }

    void TearDown() override {
        if (!mounted) return;
        EndTrouble();
        // The game goes on writing to it, and the folder is removed after the game has ended.
        umount2(DataFolder().c_str(), MNT_DETACH);
    }

    void BeginTrouble() {
        GetParam().cause(DataFolder());
        troubled = true;
    }
    void EndTrouble() {
        if (std::exchange(troubled, false)) GetParam().end(DataFolder());
    }

    fs::path Profile() const { return DataFolder() / SaveManager::kFileName; }

    bool mounted = false;
    bool troubled = false;
    std::string saved;  ///< The profile as it was when the trouble began.
};

TEST_P(DataFolderTest, TheGameGoesOnAndTheProfileStaysWhole) {
    BeginTrouble();
    Scenes::Load(OJX::MAINMENU_INDEX);
    player.Click("PLAY");
    player.Click("PLAY");
    player.Click("CAREER");
    player.Click("Level 01");
    player.WaitUntil("a truck", [] { return PlayerVehicles::Active() != nullptr; });
    player.WaitFor("PAUSE");
    ASSERT_EQ(Playtest::Autopilot(player).Play(), Playtest::Autopilot::Outcome::Cleared);
    const int cash = SaveManager::Data().cash;
    EXPECT_GT(cash, 1234);

    EXPECT_TRUE(TakeError("[SaveManager] Failed to save the profile"));
    EXPECT_EQ(Files::Read(Profile()), saved);
    EXPECT_FALSE(fs::exists(Profile().string() + ".tmp"));

    // Once there is room again, the next save keeps what was earned meanwhile.
    EndTrouble();
    player.Click("NEXT LEVEL");
    player.WaitUntil("a truck", [] { return PlayerVehicles::Active() != nullptr; });
    SaveManager::Load();
    EXPECT_EQ(SaveManager::Data().cash, cash);
    // Other files of the folder log their own failures.
    for (const char* other : {"achievements.json", "[Preferences] Failed to save"}) std::ignore = TakeError(other);
}

INSTANTIATE_TEST_SUITE_P(, DataFolderTest, testing::ValuesIn(kTroubles), [](const auto& info) {
    std::string name = info.param.name;
    std::erase(name, '-');
    return name;
});

}  // namespace
