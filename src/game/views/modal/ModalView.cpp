/*
 * Gives dialogs on a view stack their default button, and takes them off the stack again. Buttons,
 * backdrop and toast timer all end in CloseView, which pops a view only while it is stacked, so a
 * late or repeated close does no harm.
 */
#include "game/views/modal/ModalView.h"

#include "engine/core/Log.h"

using namespace Engine;

namespace Vrell::UI {

void ModalViewBase::OnPushed() {
    VrellAnimatedView::OnPushed();
    // On a repeated push the list is already filled, so no second "OK" is added.
    if (buttons.empty()) AddButtonOfType("OK", {}, ModalButtonType::Normal);
}

void ModalViewBase::UI_IgnorePopup() {
    if (ignorable) CloseView();
}

void ModalViewBase::CloseView() {
    if (isInStack()) PopMe();
}

void ModalViewBase::AddButtonOfType(const std::string& text, std::function<void()> action, ModalButtonType type) {
    if (!buttonsRoot) return;
    const Template recipe = GetButtonTemplate(type);
    if (!recipe) return Log::Warning("[ModalView] There is no button template for the type {}.", NameOf(type));
    AppendButton(recipe, text, std::move(action));
}

ToastModalView& ToastModalView::SetDelay(float seconds) {
    Delay = seconds;
    if (isInStack()) ScheduleClose();
    return *this;
}

ToastModalView& ToastModalView::SetIcon(std::shared_ptr<Sprite> icon) {
    if (iconImage) iconImage->SetSprite(std::move(icon));
    return *this;
}

void ToastModalView::OnPushed() {
    ModalView::OnPushed();
    ScheduleClose();
}

void ToastModalView::ScheduleClose() {
    // Cancelling first makes a new delay replace the old one: SetDelay(5) two seconds after the
    // push closes the toast at second 7, not at 3. SetDelay(0) leaves it open.
    CancelCalls("CloseView");
    if (Delay > 0) CallLater("CloseView", &ToastModalView::CloseView, Delay);
}

}  // namespace Vrell::UI
