/*
 * Turns a button type into a template, and the template into a working button of a dialog.
 * AppendButton places the instance under buttonsRoot and gives it a callback into the dialog, so
 * that a press runs the button's action first and then reaches ButtonPressedCallback. Backdrop and
 * close button go to UI_IgnorePopup instead, where the dialog may refuse to close.
 */
#include "game/views/modal/ModalWindowButton.h"

#include "engine/scene/Resources.h"

using namespace Engine;

namespace Vrell {

std::string_view NameOf(ModalButtonType type) {
    if (type == ModalButtonType::Danger) return "Danger";
    return type == ModalButtonType::Success ? "Success" : "Normal";
}

void ModalWindowButton::Init(ButtonPressed onButtonPressed, const std::string& label, std::function<void()> onClick) {
    OnButtonPressed = std::move(onButtonPressed);
    action = std::move(onClick);
    Owner().name = label;
    text->SetText(label);
    button->onClick.Subscribe(this, &ModalWindowButton::Click);
}

void ModalWindowButton::Click() {
    if (action) action();
    if (OnButtonPressed) OnButtonPressed(*this);
}

Template ModalParts::GetModalWindowResource(std::string_view path) {
    return Resources::LoadTemplate(TEMPLATES_DIR_IN_RESOURCES + std::string(path));
}

Template ModalParts::GetButtonTemplate(ModalButtonType type) {
    // For Danger the whole path becomes "Modal Windows/Buttons/Button_Danger", so a new type needs
    // both a name in NameOf and a template to match.
    return GetModalWindowResource(BUTTONS_PATH + std::string(NameOf(type)));
}

void ModalParts::ListenToDismissal(Component& self) {
    for (Button* button : {backgroundButton, closeButton}) {
        if (button) button->onClick.Subscribe(&self, [this] { UI_IgnorePopup(); });
    }
}

void ModalParts::AppendButton(const Template& recipe, const std::string& label, std::function<void()> action) {
    auto& button = recipe.Instantiate(buttonsRoot).Require<ModalWindowButton>();
    // The lambda holds a bare pointer to the dialog, so the dialog has to outlive its buttons.
    button.Init([this](ModalWindowButton& pressed) { ButtonPressedCallback(pressed); }, label, std::move(action));
    buttons.emplace_back(button);
}

}  // namespace Vrell
