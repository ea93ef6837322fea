/*
 * Registers templates for modal windows, their buttons and three views, each as a builder that
 * fills in a fresh object when the template is made. AddCard, AddQuestion and AddToast lay out the
 * shared parts and store them in ModalParts, so that windows and views look alike. Windows also
 * pass through MakeWindow, which gives them a canvas and a fade driven by the "Visible" parameter.
 * Template names are put together from the constants in ModalParts and the class or button type,
 * so renaming a class renames its template.
 */
#include "content/screens/Dialogs.h"

#include <fmt/format.h>

#include "content/screens/Interface.h"
#include "content/theme/Kit.h"
#include "game/views/modal/DialogView.h"
#include "game/views/modal/ModalView.h"
#include "game/views/modal/ModalWindow.h"

using namespace Engine;
using namespace Vrell::UI;

namespace Vrell::Content {
namespace {

constexpr float kFadeSeconds = 0.16f;

Widget<Text> Message(Box card) {
    return Body(card, "").FontSize(28).Aligned(Align::Centre);
}

/// A backdrop that dismisses, and a card with a message and a close button.
Box AddCard(ModalParts& parts, Box root) {
    parts.backgroundButton = Backdrop(root).Owner().AddComponent<Engine::Button>();
    // Card's widget stands for both the title text and the box that holds the rest, which is why
    // it can be styled, stored as the header and used as a parent.
    auto card = Card(root, "").FontSize(48);
    parts.headerText = card;
    parts.bodyText = Message(card);
    parts.closeButton = CloseButton(card);
    root.Owner().AddComponent<SoundOnEnable>();
    return card;
}

// Ends the card with an empty row, which is left for the buttons. The same object is passed for
// both parameters: once for its fields and once as the place to build in.
void AddQuestion(ModalParts& parts, Box root) {
    parts.buttonsRoot = Row(AddCard(parts, root)).Pad({.top = Theme::kGap});
}

/// A strip below the top bar, clear of what the menus keep on the left. The screen stays in use. Returns its icon.
Widget<Image> AddToast(ModalParts& parts, Box root) {
    auto panel =
        Panel(root, "Toast").At(Align::TopRight, {Theme::kMargin, Theme::kTopBarHeight + Theme::kGap}).Width(880);
    panel.Pad(Padding::All(24))->outlineColor = Theme::kAccent;
    panel->graphicColor = Theme::kRaised;
    panel->gradientColor = Theme::kPanel.WithAlpha(1);
    auto line = Row(panel, 24);
    auto icon = SpriteImage(line, Sprites::Icon("alert_circle"), 80).Tint(Theme::kAccent);
    // The words start with no width and grow into what the icon and the buttons leave, so a long
    // message does not push the buttons out of the panel.
    auto words = Column(line, 4).Width(0).Grow().Gather(Align::Left);
    parts.headerText = Heading(words, "").FontSize(36);
    parts.bodyText = Body(words, "").Tint(Theme::kQuiet);
    parts.buttonsRoot = Row(line);
    Intro(panel);
    root.Owner().AddComponent<SoundOnEnable>();
    return icon;
}

/// A canvas of its own, hidden until "Visible" is set.
void MakeWindow(ModalWindowBase& window) {
    window.Owner().AddComponent<Canvas>().sortingOrder = SortingOrder::kModalWindows;
    auto& group = window.Owner().AddComponent<CanvasGroup>();
    // Both flags change together. A window that is merely transparent would still catch the
    // pointer and block what lies beneath it.
    const auto gate = [&group](bool open) { group.blocksRaycasts = group.interactable = open; };
    group.alpha = 0;
    gate(false);

    auto& animator = window.Owner().AddComponent<Animator>();
    // The fade keeps running while game time is stopped.
    animator.unscaledTime = true;
    // Input is let in at the start of the fade, so a quick answer need not wait for it to end.
    animator.AddState({.name = "In",
                       .seconds = kFadeSeconds,
                       .pose = [&group](float t) { group.alpha = t; },
                       .onEnter = [gate] { gate(true); }});
    // Taking the smaller value keeps a closing window from brightening. If it is closed at an
    // alpha of 0.4, it stays at 0.4 until t reaches 0.6 and then fades; one that has not been
    // opened stays at 0.
    animator.AddState({.name = "Out",
                       .seconds = kFadeSeconds,
                       .pose = [&group](float t) { group.alpha = std::min(group.alpha, 1 - t); },
                       .onEnter = [gate] { gate(false); }});
    animator.When("Visible", 1, "In");
    animator.When("Visible", 0, "Out");
    window.animator = animator;
}

void BuildSimpleWindow(SimpleModalWindow& window) {
    AddQuestion(window, window);
}

void BuildToastWindow(ToastModalWindow& window) {
    window.iconImage = AddToast(window, window);
}

void BuildInputWindow(InputModalWindow& window) {
    // AddQuestion would put the button row above the input field, so the card is filled by hand
    // here, with the row last.
    const Box card = AddCard(window, window);
    window.inputField = TextField(card, "Answer", "");
    auto buttons = Row(card).Pad({.top = Theme::kGap});
    window.buttonsRoot = buttons;
    PrimaryButton(buttons, "OK")->onClick.Wire(&window, &InputModalWindow::UI_InputFieldOKButton);
}

void BuildSimpleView(SimpleModalView& view) {
    view.isInstantView = true;
    AddQuestion(view, view);
}

void BuildToastView(ToastModalView& view) {
    view.isInstantView = true;
    view.iconImage = AddToast(view, view);
}

void BuildDialogView(DialogView& view) {
    // This backdrop gets no button and the card no close button, so OK is the one way out offered
    // here.
    Backdrop(view);
    auto card = Card(view, "");
    view._content = card;
    view._title = card.FontSize(48);
    view._message = Message(card);
    Button(Row(card).Pad({.top = Theme::kGap}), "OK")->onClick.Wire(&view, [&view] {
        // A further press after the view has left the stack does nothing.
        if (view.isInStack()) view.PopMe();
    });
    view.Owner().AddComponent<SoundOnEnable>();
}

/// Game code gives it its label, and it takes its name from that.
class NamedByLabel : public Component {
protected:
    // Waits for the first frame because the label is still blank while the template is being
    // built.
    void OnFirstFrame() override { Owner().name = NameFrom(LabelOf(*this)->GetText()); }
};

template <class Window>
void RegisterWindow(void (*builder)(Window&)) {
    const std::string name = ModalParts::TEMPLATES_DIR_IN_RESOURCES + ClassName(typeid(Window));
    // The builder is captured by value because it runs later, when the template is built.
    // MakeWindow goes first, so the canvas and the fade are in place before the content.
    Resources::Register(Template::Of<Window>(name, [builder](Window& window) {
        MakeWindow(window);
        builder(window);
    }));
}

void RegisterButton(ModalButtonType type, const Skin& skin) {
    const auto name =
        fmt::format("{}{}{}", ModalParts::TEMPLATES_DIR_IN_RESOURCES, ModalParts::BUTTONS_PATH, NameOf(type));
    // The skin is copied into the builder, which outlives the reference passed in.
    Resources::Register(Template::Of<ModalWindowButton>(name, [skin](ModalWindowButton& root) {
        root.button = root.Owner().AddComponent<Engine::Button>();
        root.text = LabelOf(DressWithLabel(*root.button, "", skin));
        root.Owner().AddComponent<NamedByLabel>();
    }));
}

}  // namespace

void RegisterDialogs() {
    RegisterWindow(BuildSimpleWindow);
    RegisterWindow(BuildToastWindow);
    RegisterWindow(BuildInputWindow);
    RegisterButton(ModalButtonType::Normal, Skins::kNormal);
    RegisterButton(ModalButtonType::Danger, Skins::kDanger);
    RegisterButton(ModalButtonType::Success, Skins::kSuccess);
    RegisterView(BuildSimpleView);
    RegisterView(BuildToastView);
    RegisterView(BuildDialogView);
}

}  // namespace Vrell::Content
