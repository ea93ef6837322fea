/*
 * Takes a dialog that belongs to no view stack from its template to its delayed destruction.
 * Setters fill the window, then Present lets OnBeforeShow finish it and turns on the animator's
 * flag. Escape, backdrop, buttons and toast timer all lead to Dismiss, which works once per window
 * because closedInFrame never returns to -1.
 */
#include "game/views/modal/ModalWindow.h"

#include "engine/platform/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"

using namespace Engine;

namespace Vrell {

bool ModalWindowBase::IsAnyOpen() {
    return std::ranges::any_of(FindAll<ModalWindowBase>(), [](const ModalWindowBase* window) {
        // A window dismissed in frame 120 is no longer Visible, but still counts as open until
        // frame 121, whichever component asks first.
        return window->Visible() || window->closedInFrame == Time::Frame();
    });
}

void ModalWindowBase::SetIgnorable(bool value) {
    ignorable = value;
    // The backdrop stays in place and merely stops answering, while the close button disappears.
    if (backgroundButton) backgroundButton->SetInteractable(value);
    if (closeButton) closeButton->Owner().SetActive(value);
}

void ModalWindowBase::UI_IgnorePopup() {
    if (ignorable) Dismiss();
}

SceneObject& ModalWindowBase::Instantiate(const std::type_info& type) {
    SceneObject& object = GetModalWindowResource(ClassName(type)).Instantiate();
    object.name = ClassName(type);
    return object;
}

void ModalWindowBase::OnBeforeShow() {
    // InputModalWindow replaces this step with focusing its field, so it gets no default button.
    if (buttons.empty()) AddButtonOfType("OK", {}, ModalButtonType::Normal);
}

void ModalWindowBase::CheckIgnorableForClose() {
    if (ignorable && Input::WasPressed(Key::Escape)) Dismiss();
}

void ModalWindowBase::Present() {
    OnBeforeShow();
    SetVisible(true);
    GetTransform().SetAsLastSibling();
}

void ModalWindowBase::Dismiss() {
    constexpr float kSecondsToPlayOut = 1;
    // Catches a second close while the window plays out: a toast pressed at second 2.5 lives until
    // 3.5, and its timer still fires at 3.
    if (closedInFrame >= 0) return;
    closedInFrame = Time::Frame();
    SetVisible(false);
    // While it plays out, its buttons must not act a second time, nor its backdrop hold the screen.
    auto& group = Owner().GetOrAddComponent<CanvasGroup>();
    group.interactable = group.blocksRaycasts = false;
    Owner().Destroy(kSecondsToPlayOut);
}

void ModalWindowBase::AddButtonOfType(const std::string& text, std::function<void()> action, ModalButtonType type) {
    if (buttonsRoot) AppendButton(GetButtonTemplate(type), text, std::move(action));
}

ToastModalWindow& ToastModalWindow::SetDelay(float seconds) {
    Delay = seconds;
    return *this;
}

ToastModalWindow& ToastModalWindow::SetIcon(std::shared_ptr<Sprite> icon) {
    iconImage->SetSprite(std::move(icon));
    return *this;
}

ToastModalWindow& ToastModalWindow::Show() {
    ModalWindow::Show();
    // Delay is read once, here, so SetDelay has to come before Show to have an effect.
    if (Delay > 0) CallLater("Close", &ToastModalWindow::Dismiss, Delay);
    return *this;
}

InputModalWindow& InputModalWindow::SetInputField(std::function<void(const std::string&)> onDone,
                                                  const std::string& initialValue,
                                                  const std::string& placeholderValue) {
    inputField->SetText(initialValue);
    inputField->placeholder->SetText(placeholderValue);
    onInputFieldDone = std::move(onDone);
    return *this;
}

void InputModalWindow::SubmitInput() {
    // The callback is taken out before it runs, so a second submit while the window plays out
    // finds it empty and reports nothing.
    if (const auto onDone = std::exchange(onInputFieldDone, {})) onDone(inputField->GetText());
    Close();
}

void InputModalWindow::OnFrame() {
    ModalWindow::OnFrame();
    // Enter is ignored while the field is empty; the window's own button has no such check and can
    // report an empty text.
    if (inputField->IsFocused() && Input::WasReleased(Key::Enter) && !inputField->GetText().empty()) SubmitInput();
}

}  // namespace Vrell
