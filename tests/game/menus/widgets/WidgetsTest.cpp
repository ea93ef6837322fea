/*
 * Runs small menu widgets against a simulated clock and checks what their labels, images and
 * sliders show. A test creates a widget, wires its public fields, and then lets time pass with
 * RunFor or Frames, or presses it with Click. The fields have to be set before the clock moves,
 * since that is when the widgets start to use them. Timed checks are placed between two changes,
 * which leaves room for the length of a frame.
 */
#include "engine/motion/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/ui/widgets/Button.h"
#include "game/menus/widgets/ScrollPageButton.h"
#include "game/menus/widgets/ScrollingUVsRawImage.h"
#include "game/menus/widgets/ShowHideToggleButton.h"
#include "game/menus/widgets/SpawnAnimateCoins.h"
#include "game/menus/widgets/SpriteChangeTween.h"
#include "game/menus/widgets/SpriteChanger.h"
#include "game/menus/widgets/TextImageChanger.h"
#include "game/menus/widgets/TweenSliderVal.h"
#include "game/menus/widgets/TypewriterTextSequence.h"
#include "game/menus/widgets/toggle_color.h"
#include "tests/support/UiTest.h"

using namespace Engine;
using namespace Vrell;

namespace {

class WidgetsTest : public UiTest {
protected:
    // Each call makes a new child of the root, so two parts of the same type never share an
    // object.
    template <class T>
    T& Part() {
        return Root().AddChild("Part").Owner().AddComponent<T>();
    }
    /// On an object with an image that can be clicked.
    template <class T>
    T& OnImage() {
        return Box(Root(), {100, 100}, {200, 100}).Owner().AddComponent<T>();
    }
    // Types at 0.1 s a character and rests 0.6 s between texts; the times in the tests are worked
    // out from these two. The completion count belongs to the fixture, so several sequences in one
    // test add to the same number.
    TypewriterTextSequence& Typing(std::vector<std::string> texts) {
        auto& sequence = Spawn<TypewriterTextSequence>();
        sequence.toShow = std::move(texts);
        sequence.toAnimateText = Part<Text>();
        sequence.toAnimateText2 = Part<Text>();
        sequence.multiplier = 0.1f;
        sequence.delayBetween = 0.6f;
        sequence.onCompleteSequence.Wire([this] { ++completions; });
        return sequence;
    }

    const std::vector<std::shared_ptr<Sprite>> sprites{std::make_shared<Sprite>(), std::make_shared<Sprite>(),
                                                       std::make_shared<Sprite>()};
    int completions = 0;
};

TEST_F(WidgetsTest, TwoLabelsTypeEachTextOnceAndInOrder) {
    auto& sequence = Typing({"1234567890", "abcd", "wxyz"});
    RunFor(0.56f);
    // At 0.1 s a character, 0.56 s lies between the fifth and sixth; either is accepted because
    // frames don't land exactly on those times.
    EXPECT_THAT(sequence.toAnimateText->GetText(), testing::AnyOf("12345", "123456"));
    RunFor(1.8f);
    // The clock stands at 2.36 s. The first text took 1.0 s and its rest 0.6 s, so the second was
    // typed from 1.6 to 2.0 s and stays until 2.6 s.
    EXPECT_EQ(sequence.toAnimateText->GetText(), "abcd");
    EXPECT_EQ(sequence.toAnimateText2->GetText(), "abcd");
    EXPECT_EQ(completions, 0);
    RunFor(5);
    EXPECT_EQ(sequence.toAnimateText->GetText(), "wxyz");
    EXPECT_EQ(completions, 1);
}

TEST_F(WidgetsTest, SkippingAheadInALoopKeepsOnePace) {
    auto& sequence = Typing({"aaaa", "bbbb"});
    sequence.looping = true;
    RunFor(0.1f);
    // Skips to the second text while the first is still being typed. If the first run kept its own
    // timer going, the texts below would change too early.
    sequence.Initiate();
    // Four characters and a rest take 0.4 + 0.6 = 1.0 s. The checks come 0.8, 1.82 and 2.84 s
    // after the skip, each while a finished text is resting.
    for (const char* expected : {"bbbb", "aaaa", "bbbb"}) {
        RunFor(0.8f);
        EXPECT_EQ(sequence.toAnimateText->GetText(), expected);
        RunFor(0.22f);
    }
    EXPECT_EQ(completions, 0);
}

TEST_F(WidgetsTest, EmptyListsAndMissingPartsDoNoHarm) {
    // The options are set after the spawn but before any frame, so both empty sequences start with
    // them in force.
    Typing({}).randomTexts = true;
    Typing({}).looping = true;
    OnImage<SpriteChanger>().NextImage();
    Spawn<SpriteChangeTween>().GoToNextOne();
    Spawn<SpawnAnimateCoins>().SpawnCoins();
    Spawn<TweenSliderVal>().StopFill();
    Spawn<ScrollPageButton>().Move();
    Spawn<TextImageChanger>().ChangeImageAfterScale();
    RunFor(1);
    // Both sequences share this counter. A looping one doesn't complete, so the single completion
    // comes from the empty sequence with random texts.
    EXPECT_EQ(completions, 1);
}

TEST_F(WidgetsTest, ATabScrollsToItsPageAndIsSelectedOnlyInsideItsRange) {
    auto& tab = OnImage<ScrollPageButton>();
    tab.sliderToMove = Part<Scrollbar>();
    tab.background = tab.GetComponent<Image>();
    tab.selectedSprite = sprites[0];
    tab.selectPosMin = 0.4f;
    tab.movePos = 0.5f;
    tab.selectPosMax = 0.6f;
    Frames();
    Click(tab);
    RunFor(0.6f);
    EXPECT_EQ(tab.sliderToMove->Value(), 0.5f);
    EXPECT_EQ(tab.background->GetSprite(), sprites[0]);
    // The range excludes its own ends: at exactly 0.4 or 0.6 the tab is deselected. No frame runs
    // between SetValue and the check, so the tab must respond to the change itself.
    for (const float edge : {0.4f, 0.6f}) {
        tab.sliderToMove->SetValue(edge);
        EXPECT_EQ(tab.background->GetSprite(), nullptr);
    }
}

TEST_F(WidgetsTest, CoinsArriveInTurnAndVanishWithTheLast) {
    auto& coins = Spawn<SpawnAnimateCoins>();
    coins.coinsIngleTemplate = Template::Of<Image>("Coin", [](Image&) {});
    coins.toSpawnLocation = Part<Image>().GetTransform();
    coins.destinationLocation = Box(Root(), {1500, 900}, {10, 10}).GetTransform();
    coins.coinsCount = 5;
    coins.SpawnCoins();
    // A reference to the live list of children, so the later counts see coins being removed.
    const auto& flying = coins.toSpawnLocation->Children();
    const auto hasArrived = [&](const Transform* coin) {
        return glm::distance(coin->Position(), coins.destinationLocation->Position()) < 0.1f;
    };
    RunFor(2.3f);
    // Coins that have landed wait for the others: two are there at 2.3 s, all five still exist at
    // 2.9 s, and by 3.1 s they are gone together.
    EXPECT_EQ(std::ranges::count_if(flying, hasArrived), 2);
    RunFor(0.6f);
    EXPECT_EQ(flying.size(), 5u);
    RunFor(0.2f);
    EXPECT_TRUE(flying.empty());
}

TEST_F(WidgetsTest, ASlideshowGivesEachPictureFourSecondsAndStartsAgain) {
    auto& show = Spawn<SpriteChangeTween>();
    show.image = Part<Image>();
    show.logoImage = Part<Image>();
    show.allSprites = sprites;
    // Moves the checks to 2, 6, 10 and 14 s, well inside each picture's four seconds and away from
    // the changes. The fourth check sees the first sprite again.
    RunFor(2);
    for (const int expected : {0, 1, 2, 0}) {
        EXPECT_EQ(show.image->GetSprite(), sprites[expected]);
        EXPECT_EQ(show.image->GetColor().a, 1);
        EXPECT_EQ(show.logoImage->GetColor().a, 0);
        RunFor(4);
    }
}

TEST_F(WidgetsTest, ALoadingBarFillsOnEveryEnablingAndStaysEmptyOnceStopped) {
    auto& bar = Spawn<TweenSliderVal>([this](TweenSliderVal& made) {
        made.theSlider = Part<Slider>();
        made.LoadingPercentText = Part<Text>();
        made.timeToFill = 1;
    });
    RunFor(1.1f);
    EXPECT_EQ(bar.LoadingPercentText->GetText(), "100%");

    bar.SetEnabled(false);
    bar.SetEnabled(true);
    RunFor(0.5f);
    // Half the time gives three quarters of the bar, because the fill slows towards its end: 1 -
    // 0.5 * 0.5 = 0.75.
    EXPECT_NEAR(bar.theSlider->Value(), 0.75f, 0.03f);
    bar.StopFill();
    RunFor(1);
    EXPECT_EQ(bar.LoadingPercentText->GetText(), "0%");

    // The label follows the slider even when no fill is running, and rounds up: 0.001 is 0.1
    // percent and shows as 1%.
    bar.theSlider->SetValue(0.001f);
    Frames();
    EXPECT_EQ(bar.LoadingPercentText->GetText(), "1%");
}

TEST_F(WidgetsTest, AShowHideButtonAlternates) {
    auto& button = OnImage<Button>();
    auto& toggle = button.Owner().AddComponent<ShowHideToggleButton>();
    toggle.showSprite = sprites[0];
    toggle.hideSprite = sprites[1];
    toggle.targetObject = Part<Text>().Owner();
    Frames();
    // The target starts out visible, so the first click hides it.
    for (const bool shown : {false, true, false}) {
        Click(button);
        EXPECT_EQ(toggle.targetObject->IsActiveSelf(), shown);
    }
}

TEST_F(WidgetsTest, SpritesAndColoursComeRoundAgain) {
    auto& changer = OnImage<SpriteChanger>();
    changer.imagesList = sprites;
    Frames();
    const Image& image = changer.Require<Image>();
    // Four checks over three sprites take the index past the end of the list and back to 0.
    for (const int expected : {0, 1, 2, 0}) {
        EXPECT_EQ(image.GetSprite(), sprites[expected]);
        changer.NextImage();
    }

    auto& toggle = changer.Owner().AddComponent<toggle_color>();
    const auto& animator = changer.Owner().AddComponent<Animator>();
    toggle.color2 = kBlack;
    // The image starts white, is black after these calls, and a second modify_color brings white
    // back. The flag is read from the Animator on the same object.
    toggle.modify_color();
    toggle.color_change();
    EXPECT_EQ(image.GetColor(), kBlack);
    toggle.modify_color();
    EXPECT_EQ(image.GetColor(), kWhite);
    EXPECT_TRUE(animator.GetBool("isChange"));
}

TEST_F(WidgetsTest, TheTextIsTypedOnlyAfterThePictureHasPoppedIn) {
    auto& changer = Spawn<TextImageChanger>();
    Text& body = Part<Text>();
    changer.logoSprite = Part<Image>();
    changer.textProBody = body.Owner().AddComponent<Typewriter>();
    changer.textBody = "Mind the gap";
    changer.ChangeImageAfterScale();
    // The picture is shrunk to nothing within the call itself, before any frame has run.
    EXPECT_EQ(changer.logoSprite->GetTransform().LocalScale().x, 0);
    RunFor(0.4f);
    // The text is still empty at 0.4 s and complete at 0.6 s, so its typing has to wait for the
    // picture.
    EXPECT_EQ(body.GetText(), "");
    RunFor(0.2f);
    EXPECT_EQ(body.GetText(), "Mind the gap");
}

TEST_F(WidgetsTest, AStripScrollsWithoutStretching) {
    auto& strip = Spawn<ScrollingUVsRawImage>();
    strip.theRenderer = Part<RawImage>();
    strip.theRenderer->SetUvRect({{0, 0}, {4, 1}});
    RunFor(0.5f);
    // Half a second moves the left edge by 0.5. The width must stay 4, so both edges have to move
    // by the same amount.
    EXPECT_NEAR(strip.theRenderer->UvRect().min.x, 0.5f, 0.001f);
    EXPECT_NEAR(strip.theRenderer->UvRect().Width(), 4, 0.001f);
}

}  // namespace
