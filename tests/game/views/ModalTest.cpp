/*
 * Exercises modal windows, toasts and text input through buttons, keys and elapsed time. The
 * fixture builds small templates in code and registers them under resource paths, so that the
 * normal creation calls work without real assets. A closed window stops taking input first and its
 * object disappears later, so the tests tell visibility, open state and existence apart. Windows
 * that may vanish during a test are held by a Ref, which turns false when the object is gone.
 */
#include "engine/platform/Input.h"
#include "engine/scene/Resources.h"
#include "game/views/modal/ModalView.h"
#include "game/views/modal/ModalWindow.h"
#include "tests/game/views/ViewTest.h"

using namespace Engine;
using namespace Vrell;
using namespace Vrell::UI;

namespace {

template <class T>
T& AddPart(Component& to) {
    // The parent is given a RectTransform if it has none, since the part is added as a child of
    // that rectangle.
    return to.Owner().GetOrAddComponent<RectTransform>().AddChild("Part").Owner().AddComponent<T>();
}

class ModalTest : public ViewTest {
protected:
    ModalTest() {
        Resources::Register(Template::Of<ModalWindowButton>("Modal Windows/Buttons/Button_Normal", [](auto& button) {
            button.text = AddPart<Text>(button);
            button.button = AddPart<Button>(button);
        }));
        OfferWindow<SimpleModalWindow>();
        OfferWindow<ToastModalWindow>();
        OfferWindow<InputModalWindow>();
        Offer<ToastModalView>([](auto& view) { view.buttonsRoot = view.GetTransform(); });
    }

    template <class Window>
    static void OfferWindow() {
        // The path ends in the class name, so one function can serve each window type.
        Resources::Register(Template::Of<Window>("Modal Windows/" + ClassName(typeid(Window)), [](Window& window) {
            window.Owner().template AddComponent<Canvas>();
            window.animator = window.Owner().template AddComponent<Animator>();
            window.closeButton = AddPart<Button>(window);
            window.buttonsRoot = window.GetTransform();
            // Only the input window has a text field, and the field needs its own label and
            // placeholder.
            if constexpr (std::is_same_v<Window, InputModalWindow>) {
                window.inputField = AddPart<InputField>(window);
                window.inputField->label = AddPart<Text>(*window.inputField);
                window.inputField->placeholder = AddPart<Text>(*window.inputField);
            }
        }));
    }

    static std::vector<ModalWindowButton*> ButtonsOf(Component& dialog) {
        return dialog.Owner().GetComponentsInChildren<ModalWindowButton>();
    }

    void Press(Key key) {
        // Key down and key up are both fed before the frame runs, so a tap shorter than one frame
        // has to count.
        Input::FeedKey(key, true);
        Input::FeedKey(key, false);
        Frames();
    }
};

TEST_F(ModalTest, AButtonActsAndThenClosesItsWindowWhichNoLongerTakesInput) {
    // An empty optional tells an action that never ran from one that ran after the window had
    // closed.
    std::optional<bool> visibleAtAction;
    const Ref<SimpleModalWindow> window = SimpleModalWindow::Create(false);
    window->AddButton("Buy", [&] { visibleAtAction = window->Visible(); }).Show();
    ASSERT_EQ(ButtonsOf(*window).size(), 1u);
    ButtonsOf(*window)[0]->button->onClick.Raise();
    EXPECT_EQ(visibleAtAction, true);
    EXPECT_FALSE(window->Visible() || window->Require<CanvasGroup>().interactable);
    // Closing hides the window at once, but the object goes only after a delay.
    RunFor(1.1f);
    EXPECT_FALSE(window);
}

TEST_F(ModalTest, EscapeClosesEveryIgnorableWindowAndNoOther) {
    auto& first = SimpleModalWindow::Create(true).Show();
    auto& second = SimpleModalWindow::Create(true).Show();
    auto& firm = SimpleModalWindow::Create(false).Show();
    // No button was added, so the window supplies an "OK" of its own. As Escape cannot dismiss it
    // and its close button is hidden, this is the way out.
    EXPECT_EQ(ButtonsOf(firm).at(0)->text->GetText(), "OK");
    EXPECT_FALSE(firm.closeButton->Owner().IsActiveSelf());
    Press(Key::Escape);
    EXPECT_FALSE(first.Visible() || second.Visible());
    EXPECT_TRUE(firm.Visible());

    firm.Close();
    // A closed window still counts as open until the next frame.
    EXPECT_TRUE(ModalWindowBase::IsAnyOpen());
    Frames();
    EXPECT_FALSE(ModalWindowBase::IsAnyOpen());
}

TEST_F(ModalTest, ToastsCloseAfterTheirDelayUnlessItIsZero) {
    auto& timed = ToastModalWindow::Create().Show();
    auto& lasting = ToastModalWindow::Create().SetDelay(0).Show();
    auto& view = stack.Push<ToastModalView>()->SetDelay(3.1f).AddButton("Scrap", {}, ModalButtonType::Danger);
    // Just the normal button template is registered. Asking for a Danger button is logged once,
    // and the view stays usable.
    EXPECT_EQ(Logged("[ModalView]"), 1);
    RunFor(2.9f);
    EXPECT_TRUE(timed.Visible());
    // At 3.04 s the default toast has closed, while the view set to 3.1 s is still there. It is
    // gone at 3.14 s, and a delay of zero never closes.
    RunFor(0.14f);
    EXPECT_FALSE(timed.Visible());
    EXPECT_TRUE(lasting.Visible() && view.isInStack());
    RunFor(0.1f);
    EXPECT_FALSE(view.isInStack());
}

TEST_F(ModalTest, EnterSubmitsTypedTextOnceButNeverAnEmptyField) {
    std::vector<std::string> answers;
    auto& window = InputModalWindow::Create().SetInputField([&](auto& text) { answers.push_back(text); }).Show();
    Press(Key::Enter);
    EXPECT_TRUE(window.Visible());
    Input::FeedText("Betsy");
    Frames();
    Press(Key::Enter);
    // The window has already answered and closed, so confirming again must not add a second
    // answer.
    window.UI_InputFieldOKButton();
    EXPECT_THAT(answers, testing::ElementsAre("Betsy"));
    EXPECT_FALSE(window.Visible());
}

}  // namespace
