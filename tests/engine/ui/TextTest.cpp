/*
 * Checks how text is parsed, measured, shrunk, cut and revealed over time. Label makes a centred
 * text in a 200 by 100 box, and the tests read back its shown characters, size or mesh. These
 * answers follow a change of text or style at once, without a frame in between, whereas the
 * typewriter, tween and particle tests have to let time run. Four vertices per visible letter make
 * the mesh a way to count what is drawn.
 */
#include "engine/ui/UiTween.h"
#include "engine/ui/text/ParticleText.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/text/Typewriter.h"
#include "engine/ui/text/Utf8.h"
#include "tests/support/UiTest.h"

using namespace Engine;

namespace {

class TextTest : public UiTest {
protected:
    Text& Label(std::string_view text, const TextStyle& style = {}, const Vec2& size = {200, 100}) {
        auto& label = Root().AddChild("Label").Place(Align::Centre, {}, size).Owner().AddComponent<Text>();
        label.SetStyle(style);
        label.SetText(text);
        return label;
    }
};

TEST_F(TextTest, BrokenMarkupAndBrokenBytesShowAsSomethingReadable) {
    // Known tags vanish even when unopened or unclosed, while a malformed tag or a lone "<" stays
    // as typed. Each invalid byte becomes one replacement sign, so the five bytes of an overlong
    // zero and a surrogate give five. Control characters are dropped, but a line break is not.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"<b>a<color=#FF000080>b</b>c</color><br>d", "abc\nd"},
        {"</font></size>a<size=200%>b", "ab"},
        {"1 < 2 <b>> 0 <", "1 < 2 > 0 <"},
        {"<font=\"Nope\">a<color=#12>b<size=nan><size=-1><>", "<font=\"Nope\">a<color=#12>b<size=nan><size=-1><>"},
        {"a\xFF\xC3(\xE2\x82", "a��(��"},
        {"\xC0\x80\xED\xA0\x80", "�����"},
        {"\r\x01😀", "😀"},
    };
    for (const auto& [text, shown] : cases) {
        Text& label = Label(text);
        EXPECT_EQ(Utf8::Encode(label.ShownCharacters()), shown);
        // Even replacement signs must have a glyph to draw; a right string with an empty mesh
        // would be invisible.
        EXPECT_FALSE(label.GetMesh().vertices.empty()) << shown;
    }
}

TEST_F(TextTest, ThePreprocessorAndUpperCaseChangeWhatIsShownButNotTheText) {
    Text& label = Label("café", {.upperCase = true});
    label.SetPreprocessor([](const std::string& text) { return "<font=\"MaterialIcons\">\U000F02DC</font>" + text; });
    // Upper case reaches the accented letter yet leaves the font tag working, since neither the
    // tag nor its name shows up in the result.
    EXPECT_EQ(label.ShownCharacters(), U"\U000F02DCCAFÉ");
    EXPECT_NEAR(label.CaretX(1) - label.CaretX(0), label.Style().size, 0.01f) << "an icon is one em wide";
    EXPECT_EQ(label.GetText(), "café");
}

TEST_F(TextTest, PairsAreKerned) {
    EXPECT_LT(Label("AV").ShownSize().x, Label("A").ShownSize().x + Label("V").ShownSize().x - 1);
}

TEST_F(TextTest, TooMuchTextShrinksAndThenIsCut) {
    Text& label = Label("Deliver the container", {.size = 40, .wrap = false, .overflow = TextOverflow::Shrink});
    // Shrinking should stop just under the width of 200: between 194 and 200, not far below it.
    EXPECT_NEAR(label.ShownSize().x, 197, 3);
    EXPECT_FALSE(label.IsCut());

    // The text needs less than 30 to fit, so with this floor the rest must be cut.
    label.EditStyle().minSize = 30;
    EXPECT_LE(label.ShownSize().x, 200);
    EXPECT_TRUE(label.IsCut());

    Text& word = Label("Congratulations", {.size = 40, .overflow = TextOverflow::Shrink});
    // At size 40 a single line is already 1.2 * 40 = 48 high, so a height under 40 shows that the
    // size went down rather than the word onto a second line.
    EXPECT_LT(word.ShownSize().y, 40) << "a word shrinks sooner than break";
}

TEST_F(TextTest, TenThousandCharactersStayWithinTheirRectangle) {
    std::string words;
    while (words.size() < 10'000) words += "heavy haulage ";
    // Ordinary words, one endless word without a place to break, and a run of characters that
    // could each open a tag.
    for (const std::string& text : {words, std::string(10'000, 'W'), std::string(10'000, '<')}) {
        Text& label = Label(text);
        EXPECT_LE(label.ShownSize().x, 200.5f);
        // Spaces have no quads: 10,010 characters of "heavy haulage " hold 8,580 letters, hence
        // the bound of 8,000.
        EXPECT_GT(label.GetMesh().vertices.size(), 4 * 8'000u);

        label.EditStyle().overflow = TextOverflow::Ellipsis;
        EXPECT_TRUE(label.IsCut());
        // Lines are 1.2 * 26 = 31.2 high, so three fit into 100 and a fourth would need 124.8.
        EXPECT_NEAR(label.ShownSize().y, 3 * 1.2f * 26, 0.1f);
    }
}

TEST_F(TextTest, TheTypewriterShowsAWordAtATime) {
    Text& label = Label("");
    auto& typewriter = label.Owner().AddComponent<Typewriter>();
    typewriter.secondsPerWord = 0.5f;
    int finished = 0;
    typewriter.onTextShown.Wire([&] { ++finished; });
    typewriter.ShowText("Mind <b>the</b> cones");

    // Sampled at 0.4, 0.8, 1.2 and 1.6 seconds while words appear at 0, 0.5 and 1. The counts add
    // up 4, 3 and 5 letters, leaving out spaces and tags.
    for (const std::size_t letters : {4, 7, 12, 12}) {
        RunFor(0.4f);
        EXPECT_EQ(label.GetMesh().vertices.size(), 4 * letters);
    }
    EXPECT_EQ(finished, 1);
}

TEST_F(TextTest, ATypingTweenNeverSplitsACharacterOrATag) {
    Text& label = Label("");
    UiTween::Type(label, "é<b>€x</b>", 1).SetEase(Ease::Linear);
    std::vector<std::string> seen;
    for (int frame = 0; frame < 60; ++frame) {
        Frames();
        // Notes a text only when it differs from the last, so the list holds the stages and not
        // the frames.
        if (seen.empty() || seen.back() != label.GetText()) seen.push_back(label.GetText());
    }
    // An opening tag arrives together with the character after it, and the closing tag with the
    // last character. The two bytes of é and the three of € count as one step each.
    EXPECT_THAT(seen, testing::ElementsAre("", "é", "é<b>€", "é<b>€x</b>"));
}

TEST_F(TextTest, ParticleWordsRiseFadeAndGo) {
    auto& emitter = Spawn<ParticleText>();
    emitter.text = "Nice!";
    emitter.Play();
    const Ref<Text> words = emitter.Owner().GetComponentInChildren<Text>();
    RunFor(1);
    EXPECT_EQ(words->GetText(), "Nice!");
    EXPECT_GT(words->GetTransform().Position().y, 1);
    EXPECT_LT(words->GetColor().a, 0.5f);
    RunFor(0.3f);
    // The Ref turns false once its object is destroyed, which is how the test sees the words go
    // after 1.3 seconds.
    EXPECT_FALSE(words);
}

}  // namespace
