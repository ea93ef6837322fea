#pragma once

#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/InputField.h"
#include "game/views/modal/ModalWindowButton.h"

namespace Vrell {

/// The part of `ModalWindow` that does not depend on the window's type.
class ModalWindowBase : public Engine::Component, public ModalParts {
public:
    Engine::Ref<Engine::Animator> animator;  ///< Its parameter "Visible" plays the window in and out.

    /// Whether any window is showing, or was until this frame: a key that closed it is not meant for the screen behind.
    static bool IsAnyOpen();

    /// Whether it may be dismissed without one of its buttons.
    bool Ignorable() const { return ignorable; }
    void SetIgnorable(bool value);
    bool Visible() const { return animator->GetBool("Visible"); }
    void SetVisible(bool value) { animator->SetBool("Visible", value); }

    void UI_IgnorePopup() override;
    void ButtonPressedCallback(ModalWindowButton& /*pressed*/) override { Dismiss(); }

protected:
    static Engine::SceneObject& Instantiate(const std::type_info& type);

    void OnCreate() override { ListenToDismissal(*this); }
    void OnFrame() override { CheckIgnorableForClose(); }
    /// Gives a window without buttons an "OK".
    virtual void OnBeforeShow();
    virtual void CheckIgnorableForClose();

    void Present();
    void Dismiss();
    void AddButtonOfType(const std::string& text, std::function<void()> action, ModalButtonType type);

private:
    bool ignorable = false;
    long closedInFrame = -1;
};

/// A dialog outside every view stack, which destroys itself once it is closed:
///
///     SimpleModalWindow::Create(true).SetHeader("Sold").SetBody("The truck is yours.").Show();
template <class T>
class ModalWindow : public ModalWindowBase {
public:
    /// A new, hidden window from the template named after `T`. Throws when there is none.
    static T& Create(bool ignorable = true) {
        T& window = Instantiate(typeid(T)).template Require<T>();
        window.SetIgnorable(ignorable);
        return window;
    }

    T& SetHeader(const std::string& text) {
        headerText->SetText(text);
        return Instance();
    }
    T& SetBody(const std::string& text) {
        bodyText->SetText(text);
        return Instance();
    }
    T& AddButton(const std::string& text, std::function<void()> action = {},
                 ModalButtonType type = ModalButtonType::Normal) {
        AddButtonOfType(text, std::move(action), type);
        return Instance();
    }
    virtual T& Show() {
        Present();
        return Instance();
    }
    T& Close() {
        Dismiss();
        return Instance();
    }

protected:
    T& Instance() { return static_cast<T&>(*this); }
};

class SimpleModalWindow : public ModalWindow<SimpleModalWindow> {};

/// A notice that closes itself.
class ToastModalWindow : public ModalWindow<ToastModalWindow> {
public:
    Engine::Ref<Engine::Image> iconImage;
    float Delay = 3;  ///< Seconds of game time; with 0 or less it stays until it is dismissed.

    ToastModalWindow& SetDelay(float seconds);
    ToastModalWindow& SetIcon(std::shared_ptr<Engine::Sprite> icon);
    ToastModalWindow& Show() override;
};

/// Asks for one line of text. Its template brings its own button, wired to `UI_InputFieldOKButton`.
class InputModalWindow : public ModalWindow<InputModalWindow> {
public:
    Engine::Ref<Engine::InputField> inputField;

    InputModalWindow& SetInputField(std::function<void(const std::string&)> onDone,
                                    const std::string& initialValue = "", const std::string& placeholderValue = "");
    void UI_InputFieldOKButton() { SubmitInput(); }
    /// Reports the text, once at most, and closes.
    void SubmitInput();

protected:
    void OnBeforeShow() override { inputField->Focus(); }
    void OnFrame() override;

private:
    std::function<void(const std::string&)> onInputFieldDone;
};

}  // namespace Vrell
