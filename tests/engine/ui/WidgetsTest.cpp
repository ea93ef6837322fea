/*
 * Plays through toggles, sliders, scroll views and input fields with pointer and keyboard, and
 * checks their values and the events they raise. The fixtures for scrolling and typing build their
 * widget in the constructor and pass its linked objects in the callback of AddComponent. They keep
 * Refs to the widgets, which the tests then read. Expected numbers follow from the sizes given to
 * Box, with screen y growing upwards.
 */
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Toggle.h"
#include "tests/support/UiTest.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

using WidgetsTest = UiTest;

TEST_F(WidgetsTest, AToggleGroupNeverLooksEmptyWhileItsChoiceChanges) {
    auto& group = Spawn<ToggleGroup>();
    std::vector<std::string> heard;
    const auto add = [&](const char* name, float x) -> Toggle& {
        auto& toggle = Box(Root(), {x, 0}, {100, 100}).Owner().AddComponent<Toggle>();
        toggle.SetGroup(&group);
        // `name` is copied because it is a parameter of `add` and gone when the toggle changes;
        // the group and the list outlive the toggles. Asking the group inside the listener catches
        // a moment in which nothing is on.
        toggle.onValueChanged.Wire([&, name](bool on) {
            heard.push_back(fmt::format("{} {}{}", name, on ? "on" : "off", group.AnyToggleOn() ? "" : ", none"));
        });
        return toggle;
    };
    Toggle& left = add("left", 0);
    Toggle& right = add("right", 200);

    left.SetOnWithoutNotify(true);
    Click(right);
    Click(right);
    // "left off" comes without ", none", so the new choice is already on when the old one reports.
    // The second click on the chosen toggle is ignored while switching off is not allowed.
    EXPECT_THAT(heard, ElementsAre("left off", "right on"));
    group.allowSwitchOff = true;
    Click(right);
    EXPECT_EQ(heard.back(), "right off, none");
}

TEST_F(WidgetsTest, ASliderJumpsToAPressButNotWhenItsHandleIsGrabbed) {
    auto& track = Box(Root(), {0, 100}, {100, 400});
    auto& slider = track.Owner().AddComponent<Slider>();
    slider.direction = SlideDirection::TopToBottom;
    slider.handle = track.AddChild("Handle");
    slider.SetRange(-1, 1);

    // Value 0 is halfway down the track from 500 to 100, so the handle's centre is at y 300. The
    // press grabs it 40 above that and must not move it.
    Press({50, 340});
    EXPECT_EQ(slider.Value(), 0);
    Move({50, 240});
    // The grab offset is kept: pointer 240 means centre 200, three quarters of the way down, and
    // -1 + 0.75 * 2 = 0.5.
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
    EXPECT_FLOAT_EQ(slider.handle->ScreenBounds().Centre().y, 200);
    Move({50, 1000});
    EXPECT_EQ(slider.Value(), -1);
    Release();

    // The handle is now at the top, so this press on the bare track jumps straight to the middle.
    Click({50, 300});
    EXPECT_EQ(slider.Value(), 0);
}

/// Ten buttons 100 high in a window that shows four.
class ScrollViewTest : public UiTest {
protected:
    ScrollViewTest() {
        auto& viewport = Box(Root(), {}, {300, 400});
        viewport.Owner().AddComponent<Mask>();
        auto& content = viewport.AddChild("Content").Place(Align::TopLeft, {}, {});
        // The layout stacks the rows and the fitter makes the content as tall as they are: 1000,
        // of which 600 lie outside the window.
        content.Owner().AddComponent<ColumnLayout>();
        content.Owner().AddComponent<ContentFitter>();
        for (int i = 0; i < 10; ++i) {
            auto& row = Box(content, {}, {300, 100});
            row.Owner().AddComponent<Button>().onClick.Wire([this, i] { clicked.push_back(i); });
            rows.push_back(&row);
        }

        auto& track = Box(Root(), {300, 0}, {20, 400});
        // The bar has to exist before the view, whose callback below takes it as its scrollbar.
        bar = track.Owner().AddComponent<Scrollbar>();
        bar->direction = SlideDirection::TopToBottom;
        bar->handle = track.AddChild("Handle").Stretch();
        view = viewport.Owner().AddComponent<ScrollView>([&](ScrollView& made) {
            made.content = content;
            made.scrollbar = bar;
        });
    }

    Ref<ScrollView> view;
    Ref<Scrollbar> bar;
    std::vector<RectTransform*> rows;
    std::vector<int> clicked;
};

TEST_F(ScrollViewTest, ADragScrollsAndCoastsWhileAShakyTapStillClicks) {
    // A shift of about 6 pixels still counts as a tap, on the fourth row from y 0 to 100.
    Drag({100, 50}, {103, 55});
    EXPECT_THAT(clicked, ElementsAre(3));
    EXPECT_EQ(view->Position(), 0);

    Drag({100, 50}, {100, 250});
    const float released = view->Position();
    RunFor(2);
    EXPECT_THAT(clicked, ElementsAre(3));
    // 200 of the 600 hidden units is a third; the lower bound leaves room for the distance lost
    // before a drag is recognised.
    EXPECT_GT(released, 0.25f);
    EXPECT_GT(view->Position(), released + 0.1f);
    EXPECT_NEAR(bar->Value(), view->Position(), 0.001f);
}

TEST_F(ScrollViewTest, WheelScrollbarAndCodeMoveItWithinItsEnds) {
    bar->SetValue(1);
    Click({100, 50});
    EXPECT_THAT(clicked, ElementsAre(9)) << "a value set before the first layout counts";

    // Far more than the content can scroll, so the position must stop at 0, the top.
    Wheel({100, 50}, 50);
    EXPECT_EQ(bar->Value(), 0);
    // The handle shows 400 of 1000, so it is 160 high and can travel 240. Pulling it down by 120
    // is therefore one half.
    Drag({310, 390}, {310, 270});
    EXPECT_NEAR(view->Position(), 0.5f, 0.001f);

    // Two rows, 200 high, fit into the window: the content returns to the top and the bar has
    // nothing to scroll.
    for (int i = 2; i < 10; ++i) rows[i]->Owner().SetActive(false);
    Frames();
    EXPECT_NEAR(rows[0]->ScreenBounds().max.y, 400, 0.1f);
    EXPECT_FALSE(bar->IsLive());
}

class InputFieldTest : public UiTest {
protected:
    InputFieldTest() {
        auto& box = Box(Root(), {}, {200, 60});
        field = box.Owner().AddComponent<InputField>([&](InputField& made) {
            made.label = box.AddChild("Label").Stretch().Owner().AddComponent<Text>();
            made.placeholder = box.AddChild("Placeholder").Owner().AddComponent<Text>();
        });
    }

    Ref<InputField> field;
};

TEST_F(InputFieldTest, EditsWholeCharactersUpToItsLimitWhileItHasTheKeyboard) {
    field->characterLimit = 6;
    // The field has not been clicked yet, so these keys must not reach it.
    Type("lost");
    EXPECT_TRUE(field->placeholder->IsEnabled());

    Click(*field);
    Type("Zoë\n€<b>");
    // The line break is dropped, and ">" would be the seventh character. Counting bytes would stop
    // sooner, as ë and € take two and three.
    EXPECT_EQ(field->GetText(), "Zoë€<b");
    // Two steps left put the caret behind €, which Backspace removes whole; Home and Delete then
    // take the Z.
    for (const Key key : {Key::Left, Key::Left, Key::Backspace, Key::Home, Key::Delete, Key::End}) Press(key);
    Type(">");
    // The label shows the typed tag as plain characters instead of turning bold.
    EXPECT_EQ(field->label->ShownCharacters(), U"oë<b>");
    EXPECT_FALSE(field->placeholder->IsEnabled());

    // A click at the left edge puts the caret before the first character, so J goes in front.
    Click({1, 30});
    Type("J");
    Click({900, 900});
    // The click elsewhere took the keyboard away, so this key changes nothing.
    Press(Key::Backspace);
    EXPECT_EQ(field->GetText(), "Joë<b>");
}

TEST_F(InputFieldTest, TakesOnlyDigitsWhenToldAndKeepsTheCaretInView) {
    field->content = InputField::Content::Digits;
    std::string submitted;
    field->onSubmit.Wire([&](const std::string& text) { submitted = text; });
    field->Focus();
    Type("-4x2" + std::string(30, '0'));
    Press(Key::Enter);
    EXPECT_EQ(submitted, "42" + std::string(30, '0'));
    // The digits are far wider than the field of 200, so the text has to shift until the caret
    // sits 2 inside the right edge.
    EXPECT_NEAR(field->GetTransform().Find("Caret")->Position().x, 198, 0.1f);
}

}  // namespace
