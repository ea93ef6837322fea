/*
 * Tests the icon name table and the processor that swaps icon tags for glyphs wrapped in a font
 * tag. The table is checked by size and by spelling, the processor first on plain strings and then
 * attached to a text, where it changes what is shown but not the stored source.
 */
#include <set>

#include "game/graphics/MaterialIconProcessor.h"
#include "game/graphics/MaterialIcons.h"
#include "tests/support/UiTest.h"

using namespace Engine;
using namespace Vrell::UI;

namespace {

using MaterialIconsTest = UiTest;

TEST_F(MaterialIconsTest, TheTableHasItsOwnSpellingsAndNoGlyphTwice) {
    const auto& icons = MaterialIcons::ICONS_MAP();
    std::set<std::string_view> glyphs;
    // A set drops duplicates, so equal sizes mean that no two names share a glyph.
    for (const auto& icon : icons) glyphs.insert(icon.second);
    EXPECT_EQ(icons.size(), 6680u);
    EXPECT_EQ(glyphs.size(), 6680u);

    EXPECT_EQ(icons.at("vector_square"), "\U000F0001");
    EXPECT_EQ(icons.at("@switch"), "\U000F04E4");
    EXPECT_EQ(icons.at("lectur"), "\U000F1AF0");
    for (const char* absent : {"lock", "null", "circle", "terrain", "lecturn", "vector-square"}) {
        EXPECT_FALSE(icons.contains(absent)) << absent;
    }
}

TEST_F(MaterialIconsTest, OnlyWellFormedTagsOfKnownIconsAreReplaced) {
    const auto& processor = Spawn<MaterialIconProcessor>();
    const std::string home = "<font=\"MaterialIcons\">\U000F02DC</font>";
    // An opening quote may go without its closing one, though not the reverse. Each tag appears
    // twice in a row to show that the search goes on after a replacement.
    for (const char* tag : {"<icon=home>", "<icon=home/>", "<icon=\"home\">", "<icon=\"home\"/>", "<icon=\"home>"}) {
        EXPECT_EQ(processor.PreprocessText(std::string("a ") + tag + tag), "a " + home + home) << tag;
    }
    for (const std::string kept : {"<icon=home />", "<icon=Home>", "<icon=lock>", "<icon=a/b>", "<icon=home\">",
                                   "<icon=\"home\"", "<icon=>", "<icon=home/"}) {
        // A tag that is left alone must not stop the good one after it from being replaced.
        EXPECT_EQ(processor.PreprocessText(kept + "<icon=home>"), kept + home);
    }
    // In the last case the name runs on past the space to the first closing bracket, so it
    // swallows the good tag and nothing is replaced.
    for (const char* unfinished : {"<icon=", "<icon=\"", "<icon=home", "<icon=home/", "<icon=x <icon=home>"}) {
        EXPECT_EQ(processor.PreprocessText(unfinished), unfinished);
    }
}

TEST_F(MaterialIconsTest, ATextShowsIconsWhileItsProcessorIsOnAndItIsRich) {
    Text& text = Root().AddChild("Text").Owner().AddComponent<Text>();
    text.SetText("<icon=home>");
    auto& processor = text.Owner().AddComponent<MaterialIconProcessor>();
    processor.SetTextComponent(&text);
    EXPECT_EQ(text.ShownCharacters(), U"\U000F02DC");
    EXPECT_EQ(text.GetText(), "<icon=home>");

    processor.SetEnabled(false);
    EXPECT_EQ(text.ShownCharacters(), U"<icon=home>");
    processor.SetEnabled(true);
    // The processor is on again here, so plain text alone is enough to keep the tag as written.
    text.EditStyle().richText = false;
    EXPECT_EQ(text.ShownCharacters(), U"<icon=home>");
}

}  // namespace
