#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Button.h"

namespace Vrell {

enum class ModalButtonType { Normal, Danger, Success };

/// The value's own name, with which the name of its button template ends.
std::string_view NameOf(ModalButtonType type);

/// One button of a dialog.
class ModalWindowButton : public Engine::Component {
public:
    using ButtonPressed = std::function<void(ModalWindowButton&)>;

    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Button> button;

    void Init(ButtonPressed onButtonPressed, const std::string& label, std::function<void()> onClick);
    /// Runs the action, and then tells the dialog.
    void Click();

private:
    ButtonPressed OnButtonPressed;
    std::function<void()> action;
};

/// What modal windows and modal views are both made of. Every part is optional.
class ModalParts {
public:
    static constexpr const char* TEMPLATES_DIR_IN_RESOURCES = "Modal Windows/";
    static constexpr const char* BUTTONS_PATH = "Buttons/Button_";

    Engine::Ref<Engine::Text> headerText;
    Engine::Ref<Engine::Text> bodyText;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> backgroundButton;
    Engine::Ref<Engine::Transform> buttonsRoot;  ///< Without it the dialog gets no buttons.

    virtual ~ModalParts() = default;

    /// The template at `path` below the folder of the modal windows.
    static Engine::Template GetModalWindowResource(std::string_view path);
    static Engine::Template GetButtonTemplate(ModalButtonType type);

    /// For the background and the close button: closes the dialog if it may be ignored.
    virtual void UI_IgnorePopup() = 0;
    /// Every button closes its dialog, after its own action.
    virtual void ButtonPressedCallback(ModalWindowButton& pressed) = 0;

protected:
    void ListenToDismissal(Engine::Component& self);
    void AppendButton(const Engine::Template& recipe, const std::string& label, std::function<void()> action);

    std::vector<Engine::Ref<ModalWindowButton>> buttons;
};

}  // namespace Vrell
