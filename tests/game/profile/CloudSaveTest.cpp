/*
 * Sends tracked values through the JSON blob and back, and checks what a restore does to the
 * tracked list and to Preferences. Entries turns the blob into "key=value" strings in list order,
 * so one comparison covers order, repeated keys and the text form of each value. After Relaunch
 * nothing is tracked until a blob is loaded.
 */
#include "engine/core/Json.h"
#include "engine/platform/Preferences.h"
#include "game/profile/CloudSave.h"
#include "tests/support/EngineTest.h"

using namespace Engine;
using Vrell::CloudSave;

namespace {

class CloudSaveTest : public EngineTest {
protected:
    static std::vector<std::string> Entries() {
        std::vector<std::string> entries;
        for (const Json& item : Json::Parse(CloudSave::SaveToJson(), "blob")["Items"].Items()) {
            entries.push_back(item["Key"].As<std::string>() + "=" + item["Value"].As<std::string>());
        }
        return entries;
    }
};

TEST_F(CloudSaveTest, ABlobBringsBackWhatWasTracked) {
    CloudSave::TrackInt("Cash", 1);
    CloudSave::TrackString("Text", "{\n\"a\"}");
    CloudSave::TrackFloat("Share", 0.1f);
    CloudSave::TrackBool("On", true);
    // Tracking a key again replaces its value and keeps its place, so Cash stays first.
    CloudSave::TrackInt("Cash", -7);
    const std::string blob = CloudSave::SaveToJson();
    // Wipes the stored values, so that the checks below can only pass if the restore wrote them.
    for (const char* key : {"Cash", "Text", "Share", "On"}) Preferences::SetInt(key, 0);
    Relaunch();
    EXPECT_EQ(CloudSave::SaveToJson(), "{\n    \"Items\": []\n}");

    CloudSave::LoadFromJson(blob);
    EXPECT_EQ(Preferences::GetInt("Cash"), -7);
    EXPECT_EQ(Preferences::GetString("Text"), "{\n\"a\"}");
    EXPECT_EQ(Preferences::GetFloat("Share"), 0.1f);
    EXPECT_EQ(Preferences::GetInt("On"), 1);
    EXPECT_THAT(Entries(), testing::ElementsAre("Cash=-7", "Text={\n\"a\"}", "Share=0.1", "On=1"));
}

TEST_F(CloudSaveTest, ARestoreReplacesTheListAndCarriesUnknownTypesAlong) {
    CloudSave::TrackInt("Old", 1);
    CloudSave::LoadFromJson(R"({"Items": [{"Key": "A", "Type": "int", "Value": "1"},
        {"Key": "B", "Type": "double", "Value": "2"}, {"Key": "A", "Type": "bool", "Value": "true"}]})");
    // The later A takes over the first one's place. B has an unknown type: it stays in the list
    // but isn't written to Preferences.
    EXPECT_THAT(Entries(), testing::ElementsAre("A=true", "B=2"));
    // A true bool is spelled "1", so "true" reads as false and 0 is stored. The default of -1
    // would show up if nothing had been.
    EXPECT_EQ(Preferences::GetInt("A", -1), 0);
    EXPECT_FALSE(Preferences::HasKey("B"));
}

TEST_F(CloudSaveTest, AFlawedOrEmptyBlobChangesNothing) {
    CloudSave::TrackInt("Cash", 1);
    CloudSave::LoadFromJson("");
    CloudSave::LoadFromJson("{}");
    EXPECT_THROW(CloudSave::LoadFromJson("{"), JsonError);
    // The first entry is valid and the second isn't. Cash keeps its 1, so the whole blob is
    // checked before anything is applied.
    const char* flawed = R"({"Items": [{"Key": "Cash", "Type": "int", "Value": "2"},
        {"Key": "B", "Type": "int", "Value": "3x"}]})";
    EXPECT_THROW(CloudSave::LoadFromJson(flawed), JsonError);
    EXPECT_THAT(Entries(), testing::ElementsAre("Cash=1"));
    EXPECT_EQ(Preferences::GetInt("Cash"), 1);
}

}  // namespace
