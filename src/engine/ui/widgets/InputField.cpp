/*
 * Keeps the text as code points and the caret as an index between them, so that keys move over and
 * erase whole characters. OnFrame hands typed input to Insert or Press while the field has the
 * focus, and edits end in Changed. `focused` names the field that gets the input. ShowCaret runs
 * after the input and slides the label to keep the caret in view.
 */
#include "engine/ui/widgets/InputField.h"

#include "engine/scene/Time.h"
#include "engine/ui/text/Utf8.h"

namespace Engine {
namespace {

constexpr float kCaretWidth = 2;
constexpr float kBlinkPeriod = 1;

bool IsControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0);
}

}  // namespace

std::string InputField::GetText() const {
    return Utf8::Encode(characters);
}

void InputField::SetText(std::string_view text) {
    const std::u32string before = std::exchange(characters, Utf8::Decode(text));
    caret = static_cast<int>(characters.size());
    // Setting the same text raises no signal, though the caret still moves to the end.
    if (characters != before) Changed();
}

void InputField::Focus() {
    if (IsFocused() || !IsInteractable()) return;
    // The former field lets go first, so its listeners hear of the loss before this one's hear of
    // the gain.
    if (focused) focused->Unfocus();
    focused = this;
    caret = static_cast<int>(characters.size());
    blinkStart = Time::RealNow();
    onFocusChanged.Raise(true);
}

void InputField::Unfocus() {
    if (!IsFocused()) return;
    focused = nullptr;
    onFocusChanged.Raise(false);
}

void InputField::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    onUsed.Raise();
    Focus();
    const auto local = label ? label->GetRect().ScreenToLocal(event.position) : std::nullopt;
    if (!local) return;
    const auto middleOf = [&](int character) { return (label->CaretX(character) + label->CaretX(character + 1)) / 2; };
    // The caret goes to the nearer gap. With characters 10 wide, a press at 14 passes the first
    // middle at 5 but not the second at 15, so the caret is 1.
    caret = 0;
    while (HasIndex(characters, caret) && middleOf(caret) < local->x) ++caret;
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    if (label) {
        TextStyle& style = label->EditStyle();
        // Tags would make the shown characters differ from the typed ones, and CaretX needs a
        // single line.
        style.richText = style.wrap = false;
        style.overflow = TextOverflow::Spill;
    }
    ShowText();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Unfocus();
}

void InputField::OnFrame() {
    if (!IsInteractable()) Unfocus();
    for (const TypedInput& typed : Input::Typed()) {
        // Asked for each input, since Escape or a listener may end the focus halfway through.
        if (!IsFocused()) break;
        // Restarts the blinking, so the caret is visible right after a key.
        blinkStart = Time::RealNow();
        if (typed.text.empty()) {
            Press(typed.key);
        } else {
            Insert(typed.text);
        }
    }
    ShowCaret();
}

void InputField::Insert(std::string_view typed) {
    const std::size_t before = characters.size();
    for (const char32_t character : Utf8::Decode(typed)) {
        // A limit of 0 means none. A longer paste is inserted up to the limit.
        if (characterLimit > 0 && std::ssize(characters) >= characterLimit) break;
        const bool allowed =
            content == Content::Digits ? character >= U'0' && character <= U'9' : !IsControl(character);
        if (allowed) characters.insert(characters.begin() + caret++, character);
    }
    if (characters.size() != before) Changed();
}

void InputField::Press(Key key) {
    const int length = static_cast<int>(characters.size());
    switch (key) {
        case Key::Left: caret = std::max(caret - 1, 0); break;
        case Key::Right: caret = std::min(caret + 1, length); break;
        case Key::Home: caret = 0; break;
        case Key::End: caret = length; break;
        // At the start this passes -1, which Erase ignores.
        case Key::Backspace: Erase(caret - 1); break;
        case Key::Delete: Erase(caret); break;
        case Key::Enter: onSubmit.Raise(GetText()); break;
        case Key::Escape: Unfocus(); break;
        default: break;
    }
}

void InputField::Erase(int index) {
    if (!HasIndex(characters, index)) return;
    characters.erase(characters.begin() + index);
    caret = index;
    Changed();
}

void InputField::Changed() {
    // The label comes first, so that listeners find it up to date.
    ShowText();
    onValueChanged.Raise(GetText());
}

void InputField::ShowText() {
    if (label) label->SetText(GetText());
    if (placeholder) placeholder->SetEnabled(characters.empty());
}

void InputField::ShowCaret() {
    if (!label || (!caretBar && !IsFocused())) return;
    RectTransform& line = label->GetRect();
    if (!caretBar) {
        // As a child of the label's rectangle, the bar slides along with the text.
        caretBar = line.AddChild("Caret").Owner().AddComponent<Graphic>();
        caretBar->raycastTarget = false;
    }
    caretBar->SetEnabled(IsFocused() && Repeat(Time::RealNow() - blinkStart, kBlinkPeriod) < kBlinkPeriod / 2);
    caretBar->SetColor(label->GetColor());

    const float x = label->CaretX(caret) - line.LocalRect().min.x;
    caretBar->GetRect().Place(Align::Left, {x, 0}, {kCaretWidth, label->Style().size * 1.1f});

    const float room = line.Size().x - kCaretWidth;
    const float excess = std::max(label->ShownSize().x - room, 0.0f);
    // Slides no further than needed. With a room of 98, a text of 150 and the caret at 120, the
    // slide becomes 22; moving the caret to 10 then brings it to 10. `excess` closes the gap after
    // erasing.
    const float wanted = IsFocused() ? std::min({std::max(slide, x - room), x, excess}) : 0;
    // Only the difference is applied, so the label keeps the position it was given.
    line.SetAnchoredPosition(line.AnchoredPosition() + Vec2(std::exchange(slide, wanted) - wanted, 0));
}

}  // namespace Engine
