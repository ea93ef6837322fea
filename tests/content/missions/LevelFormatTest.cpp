/*
 * Feeds small levels, written as JSON in the tests, to the level reader and plays those that it
 * accepts. Faulty levels must be refused while they are read, with a message that leads to the
 * faulty field. Levels at the narrow end of what is accepted are then driven by the autopilot, to
 * show that whatever loads can also be finished. UseLevels replaces the game's catalogue, so it
 * has to come before Enter, which loads the chosen level from it.
 */
#include "tests/content/missions/LevelTest.h"

using namespace Engine;
using namespace Vrell;
using enum ModeType;

namespace {

using LevelFormatTest = LevelTest;

// An index into the vehicles, as Enter takes it.
constexpr int kLargestTruck = 17;

// Both lists go in without their outer brackets. The text in `more` lands between two keys, so
// unless it is empty it must end in a comma, as in "limit": 3, with the comma included.
std::string CourseLevel(const std::string& pieces, const std::string& more = "") {
    return R"({"name": "Test", "text": "Go", "start": [0, -70], )" + more + R"("course": [)" + pieces + "]}";
}

// Builds a level with named places and steps instead of a course; `more` follows the same comma
// rule as in CourseLevel.
std::string JobLevel(const std::string& steps, const std::string& more = "") {
    return R"({"name": "Test", "environment": "Desert", "start": "Depot", )" + more + R"("steps": [)" + steps + "]}";
}

TEST_F(LevelFormatTest, AMistakeNamesTheFileAndTheField) {
    const std::string bay = R"({"bay": "instant"})";
    const struct {
        ModeType mode;
        std::string level;
        std::string error;
    } cases[] = {
        {EasyParking, CourseLevel(bay, R"("limit": 3, )"), "limit: is not a key"},
        {EasyParking, CourseLevel(bay, R"("limits": [2, 1, 5], )"), "limits: expected three rising"},
        {EasyParking, CourseLevel(R"({"straight": 9})"), "course: must end in a bay"},
        {EasyParking, CourseLevel(R"({"jump": 9})"), "course[0]: expected one of the keys straight, turn"},
        {EasyParking, CourseLevel(R"({"straight": 9, "radius": 9})"), "course[0].radius: does not go with"},
        {EasyParking, CourseLevel(R"({"straight": 9, "walls": "hay"})"), "course[0].walls: expected one of cone"},
        {EasyParking, CourseLevel(R"({"straight": 9}, {"straight": 200})"), "course[1]: leaves the ground"},
        {EasyParking, CourseLevel(R"({"prop": "car", "at": [2, 12]}, )" + bay), "course[0]: blocks the way"},
        {EasyParking, CourseLevel(bay + R"(, {"straight": 9})"), "course[1]: the course has ended"},
        {HardParking, CourseLevel(R"({"turn": 90, "radius": 10})", R"("trailer": "box", )"),
         "course[0].radius: expected a number from 12"},
        {StuntMode, CourseLevel(R"({"straight": 40}, {"turn": 360})"), "course: runs into itself"},
        {StuntMode, CourseLevel(R"({"straight": 60, "rise": -5})"), "course[0].rise: leads under the water"},
        {StuntMode, CourseLevel(R"({"sight": "crag", "at": [15, 40]}, {"straight": 60})"), "course[0]: blocks the way"},
        {Career, JobLevel(R"({"race": ["Mesa"]})"), "steps[0]: needs a drive before it"},
        {Career, JobLevel(R"({"drive": ["Town"]}, {"race": ["Crossroads"]})"), "steps[1].race: leads nowhere"},
        {Career, JobLevel(R"({"wait": 1})", R"("lights": ["Depot"], )"), "lights[0]: expected a crossroads"},
        {EasyParking, CourseLevel(bay, R"("roadside": [{"cash": 9}], )"), "roadside: this level's way has no open"},
        {Career, JobLevel(R"({"drive": ["Atlantis"]})"), "steps[0].drive: "},
        {Career, JobLevel(R"({"drive": ["Mesa"]}, {"deliver": [0, 0]})"), "steps[1]: needs a yard"},
        {Career, JobLevel(R"({"drive": ["Mine"]}, {"deliver": [29, 0]})"), "steps[1].deliver: there is no room"},
    };
    for (const auto& [mode, level, error] : cases) {
        const auto read = [mode = mode, level = level] { UseLevels(mode, level); };
        // UseLevels names its text test.json and holds one level, which gives the fixed beginning.
        // The first field of a course with a bad radius is thus reported as test.json:
        // levels[0].course[0].radius: and so on. Only a part of the message is compared, so the
        // cases may break off early. The error comes before the catalogue is registered, so a
        // refused level never replaces the current one.
        EXPECT_THAT(read, testing::ThrowsMessage<JsonError>(testing::HasSubstr("test.json: levels[0]." + error)));
    }
}

TEST_F(LevelFormatTest, TheTightestLevelsThatLoadAreClearedWithoutAScratchInTheLargestTruck) {
    // Ends in a comma because it is passed as `more`, or as the start of it.
    const std::string longest = R"("trailer": {"kind": "box", "length": 13.6, "axles": 3}, )";
    const std::pair<ModeType, std::string> levels[] = {
        {EasyParking, CourseLevel(R"({"slalom": 2, "of": "block", "width": 4.2, "walls": "container"},
            {"turn": 90, "radius": 9}, {"gate": 3.6, "walls": "fence"}, {"straight": 20}, {"gear": "reverse"},
            {"turn": 90, "radius": 9, "walls": "car"}, {"bay": "instant"})")},
        {HardParking, CourseLevel(R"({"turn": 90, "radius": 12, "width": 4.2, "walls": "block"}, {"straight": 50},
            {"gear": "reverse"}, {"turn": 90, "radius": 20}, {"shift": 5}, {"bay": "precise"})",
                                  longest)},
        {StuntMode, CourseLevel(R"({"straight": 60, "width": 4.2}, {"hammer": 3.2}, {"slider": 3.5},
            {"turn": 180, "radius": 14, "rise": 4}, {"jump": 25, "drop": 4}, {"turn": -180, "radius": 30},
            {"spinner": 6.1}, {"humps": 2, "height": 1.2})",
                                R"("limits": [100, 110, 120], )")},
        {StuntMode,
         CourseLevel(R"({"windmill": 4, "width": 4.2}, {"pistons": 3.8}, {"trapdoor": 5.5}, {"turn": 180, "radius": 20},
            {"spring": 14, "rise": 2}, {"turn": 90}, {"weave": 2, "of": "block", "spacing": 24, "width": 11})",
                     R"("limits": [100, 110, 120], )")},
        {Career,
         JobLevel(R"({"drive": ["Crossroads"]}, {"drive": ["Bazaar"]}, {"pullUp": [-18, 0, 180]}, {"drive": ["Depot"]},
            {"deliver": [-20, -4, 180], "pieces": [{"gear": "reverse"}, {"straight": 14}]})",
                  longest)},
    };
    for (const auto& [mode, level] : levels) {
        SCOPED_TRACE(ToString(mode));
        UseLevels(mode, level);
        Enter(mode, 0, kLargestTruck);
        Autopilot pilot(player);
        // Stops the test here on failure, since the stars and the log say little about a level
        // that was not finished.
        ASSERT_EQ(pilot.Play(), Outcome::Cleared) << pilot.Trouble();
        EXPECT_EQ(SaveManager::GetLocalLevelData(static_cast<int>(mode), 0).starsAchieved, 3);
        // Clearing the level is not enough: a single reset on the way would mean that the truck
        // had got stuck or left the road.
        EXPECT_EQ(Logged("Resetting vehicle"), 0);
    }
}

TEST_F(LevelFormatTest, EveryCheckpointOfAMountainRoadIsASafePlaceToBeResetTo) {
    UseLevels(Career, R"({"name": "Test", "environment": "Snow", "start": "Power Station", "trailer": "tanker",
        "steps": [{"drive": ["Ski Lodge"]}, {"deliver": [3.2, 10]}]})");
    Enter(Career);
    Autopilot pilot(player);
    // Holds as soon as the log has one more checkpoint than resets. With 3 checkpoints and 2
    // resets the pilot stops, the click below makes it 3 and 3, and the pilot drives on to the
    // fourth. Each checkpoint is so tried once, until the level ends and PlayUntil returns
    // something other than Playing.
    const auto hasClearedAnother = [this] { return Logged("Active checkpoint") > Logged("Resetting vehicle"); };
    while (pilot.PlayUntil(hasClearedAnother) == Outcome::Playing) player.Click("RESET");
    // Guards against a loop that ended early: at least nine resets must have happened for the
    // result to mean anything.
    EXPECT_GT(Logged("Resetting vehicle"), 8);
    EXPECT_EQ(SaveManager::GetLocalLevelData(static_cast<int>(Career), 0).starsAchieved, 3) << pilot.Trouble();
}

TEST_F(LevelFormatTest, PlayingOneFreeRoamMapOpensTheOthers) {
    const std::string map =
        R"({"name": "Test", "text": "Go", "environment": "Snow", "start": "Depot", "lap": ["Fjord"]})";
    UseLevels(FreeRoam, map + "," + map + "," + map);
    Enter(FreeRoam);
    // Entering the first map is enough, as nothing is driven here. Index 2 is the last of the
    // three copies.
    EXPECT_EQ(SaveManager::GetModeData(FreeRoam).highestUnlockedLevelIndex, 2);
}

}  // namespace
