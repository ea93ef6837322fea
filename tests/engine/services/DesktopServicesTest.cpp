/*
 * Checks the desktop platform services: replies, settings, cloud values, achievements and
 * notifications. Much of their state comes from files in the data folder at launch, so tests write
 * a file or change a value, relaunch and then look at what was kept or rejected. Answers arrive
 * while frames run, which is why the helpers advance frames before returning a result.
 */
#include <thread>

#include "engine/core/Files.h"
#include "engine/core/Service.h"
#include "engine/platform/WallClock.h"
#include "engine/services/Services.h"
#include "engine/services/desktop/Presenters.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
namespace fs = std::filesystem;

namespace {

class DesktopServicesTest : public EngineTest {
protected:
    void LaunchWith(const char* file, std::string_view text) {
        Files::WriteAtomically(DataFolder() / file, text);
        Relaunch();
    }
    bool Synchronize() {
        bool succeeded = false;
        // Limits the subscription to this call; without it a later signal would write to a local
        // that no longer exists.
        const Object listener;
        Services().cloud->synchronized.Subscribe(&listener, [&](bool success) { succeeded = success; });
        Services().cloud->Synchronize();
        Frames();
        return succeeded;
    }
    Failure Report(const std::string& id, double percent) {
        // Stays in place if no reply comes, so silence counts as a failure; a value that tests
        // false means success.
        Failure outcome = "no answer";
        Services().achievements->Report(id, percent,
                                        Reply<Failure>([&](const Failure& failure) { outcome = failure; }));
        Frames();
        return outcome;
    }
};

TEST_F(DesktopServicesTest, AnswersComeOnTheMainThreadInOrderAndLapseWithTheirTargetOrTheRun) {
    std::vector<int> heard;
    const auto hear = [&, mainThread = std::this_thread::get_id()](int number) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        heard.push_back(number);
    };
    auto target = std::make_unique<Object>();
    const Reply<int> lasting(hear);
    const Reply<int> lapsing(target.get(), hear);
    std::thread([&] {
        lasting(1);
        lapsing(2);
        lasting(3);
    }).join();
    // The target dies after the reply was called but before its delivery, so 2 is dropped.
    target.reset();
    EXPECT_TRUE(heard.empty());
    Frames();
    Relaunch();
    // This reply was made before the relaunch, so its answer is dropped even though it has no
    // target.
    lasting(4);
    Frames();
    EXPECT_THAT(heard, ElementsAre(1, 3));
}

TEST_F(DesktopServicesTest, AMistakeInTheSettingsIsNamedAndAllOfThemFallBack) {
    for (const auto& [mistake, field] : {std::pair{R"("ads": "no")", "ads"},
                                         {R"("add": false)", "add"},
                                         {R"("storePage": "file:///bin/sh")", "storePage"},
                                         {R"("remoteConfig": {"a": []})", "remoteConfig.a"}}) {
        // The doubled braces come out single, giving for instance {"signInSilently": false, "ads":
        // "no"}. The sign-in check below shows that the valid setting is dropped along with the
        // wrong one.
        LaunchWith("services.json", fmt::format(R"({{"signInSilently": false, {}}})", mistake));
        Services().signIn->Authenticate(false);
        EXPECT_TRUE(TakeError(field)) << mistake;
        EXPECT_TRUE(Services().signIn->IsAuthenticated());
        EXPECT_FALSE(Services().storePage->Exists());
    }
}

TEST_F(DesktopServicesTest, AMissingCloudFolderFailsAndTheValueGoesUpOnceItIsBack) {
    LaunchWith("services.json", R"({"cloudFolder": "drive"})");
    Services().cloud->SetString("key", "value");
    EXPECT_FALSE(Synchronize());
    // The missing folder counts as a failure and is not created; the value stays pending until the
    // folder exists.
    EXPECT_FALSE(fs::exists(DataFolder() / "drive"));
    fs::create_directory(DataFolder() / "drive");
    EXPECT_TRUE(Synchronize());

    Relaunch();
    // The new run starts without the key, so the value read below must have come from the folder.
    EXPECT_FALSE(Services().cloud->HasKey("key"));
    EXPECT_TRUE(Synchronize());
    EXPECT_EQ(Services().cloud->GetString("key"), "value");
}

TEST_F(DesktopServicesTest, AchievementsKeepTheirBestAndOutliveADamagedFileAndAFailedWrite) {
    LaunchWith("achievements.json", "[{");
    const auto file = DataFolder() / "achievements.json";
    EXPECT_FALSE(Report("far", 40));
    EXPECT_TRUE(TakeError("achievements.json"));
    EXPECT_EQ(Files::Read(DataFolder() / "achievements.json.bad"), "[{");

    fs::remove(file);
    // A directory under the file's name makes the write fail; the progress is still held in memory
    // and goes out with the next report.
    fs::create_directory(file);
    EXPECT_TRUE(Report("done", 250));
    fs::remove(file);
    EXPECT_FALSE(Report("far", 10));

    Relaunch();
    std::vector<float> shown;
    Service<Presenters>().showAchievements = [&](const Achievements::List& list, const Reply<>&) {
        for (const Achievement& achievement : list) shown.push_back(achievement.percent);
    };
    Services().achievements->ShowView({});
    // The later 10 did not lower 40, and 250 was capped at 100.
    EXPECT_THAT(shown, ElementsAre(40, 100));
}

TEST_F(DesktopServicesTest, NotificationsComeOnceWhenDueOrAfterTheNextLaunchAndShowOnlyIfPermitted) {
    std::vector<std::string> events;
    const auto start = WallClock::Now();
    const auto listenAt = [&](WallClock::LocalTime time) {
        WallClock::Set(time);
        Services().notifications->received.Subscribe([&](const Notification& due) { events.push_back(due.id); });
        Service<Presenters>().showNotification = [&](const Notification& due) { events.push_back("shown " + due.id); };
    };
    listenAt(start);
    for (const auto& [id, delay] : {std::pair{"soon", 2s}, {"cancelled", 2s}, {"later", 3600s}}) {
        Services().notifications->Schedule({id, "", ""}, delay);
    }
    Services().notifications->Cancel("cancelled");
    RunFor(1);
    EXPECT_TRUE(events.empty());
    // The first notification arrives without being shown, since permission is requested only
    // afterwards.
    RunFor(2);
    Services().notifications->RequestPermission();

    for (int launch = 0; launch < 2; ++launch) {
        Relaunch();
        // The one named "later" was due an hour after the start, so at two hours it is overdue;
        // the second launch must not deliver it again.
        listenAt(start + 2h);
        Frames(3);
    }
    EXPECT_THAT(events, ElementsAre("soon", "shown later", "later"));
}

}  // namespace
