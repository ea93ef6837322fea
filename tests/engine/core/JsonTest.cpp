/*
 * Parses a small table and reads it through typed accessors, first correctly and then with one
 * mistake at a time. Each JSON value knows the path that led to it, and the errors must begin with
 * the file and that path.
 */
#include <gmock/gmock.h>

#include "engine/core/Json.h"

using namespace Engine;

namespace {

// The last digit of "trim" is not hexadecimal, on purpose: the error test needs a colour that
// cannot be read.
const char* const kTable = R"({"trucks": [{"price": 1.5, "at": [1, 2, 3], "paints": ["#FF0000", "#00FF0000"],
                                           "trim": "#12345G", "cab": "flat"}]})";

TEST(JsonTest, ReadsTheTypesOfATable) {
    const Json truck = Json::Parse(kTable, "table.json")["trucks"].Items().front();
    EXPECT_EQ(truck["at"].As<std::vector<float>>(), (std::vector<float>{1, 2, 3}));
    // Six digits give an opaque colour; eight digits carry the alpha last, here 0.
    EXPECT_EQ(truck["paints"].As<std::vector<Color>>(), (std::vector<Color>{{1, 0, 0, 1}, {0, 1, 0, 0}}));
    EXPECT_EQ(truck["cab"].OneOf<int>({{"long", 1}, {"flat", 2}}), 2);
    EXPECT_EQ(truck.Get("axles", 2), 2);
}

TEST(JsonTest, ErrorsNameTheFileAndTheField) {
    const Json truck = Json::Parse(kTable, "table.json")["trucks"].Items().front();
    // The default of 0 asks for an int, which 1.5 is not. The last entry fails because "trim" is
    // missing from the allowed names.
    const std::vector<std::pair<std::string, std::function<void()>>> mistakes{
        {"price", [&] { truck.Get("price", 0); }},
        {"name", [&] { truck["name"]; }},
        {"at", [&] { truck["at"].As<Vec2>(); }},
        {"paints[0]", [&] { truck["paints"].As<std::vector<float>>(); }},
        {"trim", [&] { truck["trim"].As<Color>(); }},
        {"cab",
         [&] {
             truck["cab"].OneOf<int>({{"long", 1}});
         }},
        {"trim", [&] {
             truck.AllowOnly({"price", "at", "paints", "cab"});
         }}};
    for (const auto& [field, read] : mistakes) {
        EXPECT_THAT(read,
                    testing::ThrowsMessage<JsonError>(testing::StartsWith("table.json: trucks[0]." + field + ": ")));
    }
    EXPECT_THROW(Json::Load("no such table.json"), JsonError);
}

}  // namespace
