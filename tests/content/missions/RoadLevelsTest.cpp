/*
 * Plays career jobs in the city and checks what happens along the road: damage and repair,
 * roadside posts, traffic lights, weather, races and sounds. EnterCity writes a level with the
 * keys under test and loads it. The truck is then driven by the autopilot, by a plain driver that
 * heeds no posts, or not at all while time runs. Results are read from the live scene, or from the
 * saved profile after a relaunch.
 */
#include <numeric>

#include "content/screens/hud/RaceBoard.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Device.h"
#include "engine/render/Light.h"
#include "engine/render/SceneLighting.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/feedback/GlobalFeedbackManager.h"
#include "game/vehicles/LightController.h"
#include "game/vehicles/VehicleDamageController.h"
#include "game/world/sky/SkyboxChanger.h"
#include "tests/content/missions/LevelTest.h"
#include "tests/support/TestVehicles.h"

using namespace Engine;
using namespace Vrell;

namespace {

constexpr const char* kToTheMarket = R"({"drive": ["Market"]}, {"deliver": [3.2, 10]})";

class RoadLevelsTest : public LevelTest {
protected:
    // The keys stand between two commas in the level, so they must hold at least one key and no
    // comma at either end.
    void EnterCity(const std::string& keys, const std::string& steps = kToTheMarket) {
        UseLevels(ModeType::Career, R"({"name": "Test", "environment": "CityTraffic_New", "start": "Depot", )" + keys +
                                        R"(, "steps": [)" + steps + "]}");
        Enter(ModeType::Career);
    }

    static int Hits() { return VehicleDamageController::Instance()->hitCounter; }

    /// Drives into one wall after another.
    void Crash(Autopilot& pilot, int times) {
        for (int i = 0; i < times; ++i) {
            // The end is fixed when the function is made, 3 seconds ahead on the pilot's clock,
            // which gives the truck time to pick up speed.
            pilot.PlayUntil([end = pilot.Seconds() + 3, &pilot] { return pilot.Seconds() > end; });
            const Transform& pose = Truck().GetTransform();
            // Six units ahead and turned with the truck. The block is 3 high and its centre is at
            // 1.5, so it stands on the level of the wheels.
            auto& wall = TestVehicles::AddBlock(pose.PointToWorld({0, 1.5f, 6}), {6, 3, 1}, pose.Rotation());
            pilot.PlayUntil([before = Hits()] { return Hits() > before; });
            // Without this the pilot would stay stuck behind the wall.
            wall.Owner().DestroyNow();
        }
    }

    static int DropsOnScreen() {
        return static_cast<int>(FindByName("Rain drops")->GetComponentsInChildren<Image>().size());
    }

    /// The mean square of what is heard in that time.
    double Loudness(float seconds) {
        // Throws away what was rendered earlier, so that only the coming seconds are measured.
        Audio::TakeRendered();
        RunFor(seconds);
        const auto samples = Audio::TakeRendered();
        return std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) /
               static_cast<double>(samples.size());
    }
};

TEST_F(RoadLevelsTest, AWreckThatIsRepairedCanFinishTheJob) {
    EnterCity(R"("limits": [0, 1, 2])");
    Autopilot pilot(player);
    Crash(pilot, 2);
    // The second hit reaches the last of the limits, 2, and takes the controls away.
    EXPECT_FALSE(Truck().canControl);

    player.WaitFor("REPAIR");
    // The game stands still while the repair is on offer.
    EXPECT_EQ(Time::Scale(), 0);
    player.Click("REPAIR");

    EXPECT_EQ(Hits(), 0);
    EXPECT_EQ(pilot.Play(), Outcome::Cleared);
}

TEST_F(RoadLevelsTest, DecliningTheRepairEndsTheGame) {
    EnterCity(R"("limits": [0, 1, 2])");
    Autopilot pilot(player);
    Crash(pilot, 2);

    player.Click("NO THANKS");

    player.WaitFor("RETRY");
    EXPECT_EQ(pilot.Play(), Outcome::Failed);
}

TEST_F(RoadLevelsTest, AGoodDriverCollectsEveryBonusOnce) {
    EnterCity(R"("limits": [0, 4, 8], "roadside": [{"seatBelt": true}, {"cash": 70}, {"speedLimit": 30},
                 {"fuel": 25}, {"service": true}])",
              R"({"drive": ["B2", "C2", "Market"]}, {"deliver": [3.2, 10]})");
    Autopilot pilot(player);
    Crash(pilot, 3);
    // Without this the fuel burnt on the way would spoil the exact comparison below.
    Truck().fuelPerMinute = 0;
    const float fuel = Truck().fuel;
    const int cash = SaveManager::Data().cash;

    pilot.PlayUntil([] { return Autopilot::CurrentStep()->Name().starts_with("Destination"); });

    EXPECT_FLOAT_EQ(Truck().fuel, fuel + 25);
    // Of the three hits one is left, so the service takes off two.
    EXPECT_EQ(Hits(), 1);
    // Starts the game again from its saved profile, so the cash below is what was really stored.
    Relaunch();
    EXPECT_EQ(SaveManager::Data().cash, cash + 200 + 70 + 100);
}

TEST_F(RoadLevelsTest, ADriverWhoIgnoresThePostsPaysBothFines) {
    EnterCity(R"("roadside": [{"seatBelt": true}, {"speedLimit": 30}])");
    SaveManager::Data().cash = 1000;
    Playtest::Driver driver;
    ASSERT_TRUE(RunUntil([] { return Autopilot::CurrentStep()->GetComponent<Content::StepRoute>(); }));
    // Follows the route alone. The step must have its route by now, which the wait above makes
    // sure of.
    driver.Append(Autopilot::CurrentStep()->Require<Content::StepRoute>().route);

    ASSERT_TRUE(RunUntil(
        [&] {
            driver.Work(Truck());
            return driver.Remaining() < 10;
        },
        90));

    Relaunch();
    // Of the 1000 at the start, the two fines together take 150.
    EXPECT_EQ(SaveManager::Data().cash, 850);
}

TEST_F(RoadLevelsTest, TheHudRepeatsTheLightAheadAndAGoodDriverWaitsForGreen) {
    EnterCity(R"("lights": ["B1"])");
    const auto junctions = FindAll<TrafficLightNetwork>();
    ASSERT_EQ(junctions.size(), 1u);
    // Stops the junction from changing by itself, so that the lights turn only when the test says
    // so.
    junctions[0]->SetEnabled(false);
    junctions[0]->GreenLight();  // For the avenue, and the truck comes along the street.
    const TrafficLightUI& mirror = *FindFirst<TrafficLightUI>();
    Autopilot pilot(player);

    ASSERT_EQ(pilot.PlayUntil([&] { return mirror.showThis && Truck().Speed() < 0.5f; }), Outcome::Playing);
    EXPECT_TRUE(mirror.redLight->IsActiveInHierarchy());
    // In the space of the light, a truck that has not reached it has a negative z; the sign is
    // turned to get the distance still to go.
    const float shortBy = -mirror.trafficLightSystem->GetTransform().PointToLocal(Truck().GetTransform().Position()).z;
    EXPECT_THAT(shortBy, testing::AllOf(testing::Gt(4), testing::Lt(12)));

    // Red for the avenue is green for the street on which the truck waits.
    junctions[0]->RedLight();
    Frames(2);
    EXPECT_TRUE(mirror.greenLight->IsActiveInHierarchy());
    EXPECT_EQ(pilot.PlayUntil([&] { return !mirror.trafficLightUIPanel->IsActiveSelf(); }), Outcome::Playing);
}

TEST_F(RoadLevelsTest, TheHeadlightSwitchFollowsNightAndDay) {
    EnterCity(R"("sky": "night")");
    const auto& headlights = dynamic_cast<Toggle&>(player.WaitFor("HEADLIGHTS"));
    RunFor(1.2f);
    EXPECT_EQ(SceneLighting::Current().sky->night, 1);
    EXPECT_TRUE(headlights.IsOn());
    EXPECT_NE(Truck().Owner().GetComponentInChildren<Light>(), nullptr);

    SkyboxChanger::instance->setDayMode();
    RunFor(1.2f);
    EXPECT_EQ(SceneLighting::Current().sky->night, 0);
    EXPECT_FALSE(headlights.IsOn());
    // A light that is switched off is not found at all, so null stands for dark headlights.
    EXPECT_EQ(Truck().Owner().GetComponentInChildren<Light>(), nullptr);
}

TEST_F(RoadLevelsTest, WipersClearTheDropsOfAShowerAndStopWithIt) {
    EnterCity(R"("shower": [2, 3])");
    RunFor(15);
    EXPECT_EQ(SceneLighting::Current().overcast, 1);
    EXPECT_GT(DropsOnScreen(), 50);

    player.Click("WIPERS");
    RunFor(2);
    EXPECT_LT(DropsOnScreen(), 15);

    RunFor(70);
    EXPECT_EQ(SceneLighting::Current().overcast, 0);
    EXPECT_EQ(DropsOnScreen(), 0);
    // Nobody clicks the switch a second time: the wipers must have stopped by themselves.
    EXPECT_FALSE(Truck().Require<LightController>().onOffWiper);
}

TEST_F(RoadLevelsTest, ARaceIsWonByDrivingAndLostByDawdling) {
    // Seconds of standing still after the start, and the place that follows, counted from 0:
    // driving at once wins, and waiting half a minute comes fourth.
    for (const auto& [dawdling, place] : {std::pair{0.0f, 0}, std::pair{30.0f, 3}}) {
        // The wait at the end keeps the level going after the race, so the pilot still reports
        // Playing and the board can be seen to go away.
        EnterCity(R"("sky": "day")", R"({"drive": ["B1"]}, {"race": ["D1", "D3"]}, {"wait": 20})");
        Autopilot pilot(player);
        const auto& board = *FindFirst<Content::RaceBoard>(Inactive::Include);
        ASSERT_EQ(pilot.PlayUntil([&] { return board.startedRace; }), Outcome::Playing);
        RunFor(dawdling);
        ASSERT_EQ(pilot.PlayUntil([&] { return !board.startedRace; }), Outcome::Playing);
        EXPECT_EQ(board.playerPosition, place);
        EXPECT_EQ(Hits(), 0);
        RunFor(5);
        EXPECT_FALSE(board.raceCanvas->IsLive());
    }
}

TEST_F(RoadLevelsTest, TheHornIsHeardAndFeltUnlessTheSettingsSayNo) {
    ASSERT_TRUE(Audio::OpenLoopback());
    // Music would drown the difference between the idling engine and the horn.
    SaveManager::Data().music = false;
    EnterCity(R"("limits": [0, 1, 2])");
    // Nothing here ends the subscription, so the counter is shared with the function and stays
    // valid after the test returns.
    const auto rumbles = std::make_shared<int>(0);
    Device::vibrated.Subscribe([rumbles] { ++*rumbles; });
    RunFor(3);
    const double idling = Loudness(0.6f);

    player.Click("HORN");
    EXPECT_GT(Loudness(0.6f), 3 * idling);
    EXPECT_EQ(*rumbles, 1);

    SavedSettings::ApplySound(false);
    SaveManager::Data().vibrationsEnabled = false;
    RunFor(1);
    player.Click("HORN");
    EXPECT_LT(Loudness(0.6f), 1e-8);
    EXPECT_EQ(*rumbles, 1);
}

TEST_F(RoadLevelsTest, AnIndicatorStopsTickingWhenTheLevelIsLeft) {
    EnterCity(R"("limits": [0, 1, 2])");
    player.Click("LEFT INDICATOR");
    RunFor(3);
    const auto& tick = LevelArchitecture::GlobalFeedbackManager::Instance()->indicatorLeftFeedback;
    EXPECT_TRUE(tick->Require<AudioSource>().IsPlaying());
    // Loads the level anew. The same feedback object is asked before and after, so its sound has
    // to be stopped and does not end with the old scene.
    Enter(ModeType::Career);
    EXPECT_FALSE(tick->Require<AudioSource>().IsPlaying());
}

}  // namespace
