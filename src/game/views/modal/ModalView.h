#pragma once

#include "engine/ui/Image.h"
#include "game/views/VrellAnimatedView.h"
#include "game/views/modal/ModalWindowButton.h"

namespace Vrell::UI {

/// The part of `ModalView` that does not depend on the view's type.
class ModalViewBase : public VrellAnimatedView, public ModalParts {
public:
    bool ignorable = true;  ///< Whether it may be dismissed without one of its buttons.

    /// Gives a view without buttons an "OK".
    void OnPushed() override;
    void UI_IgnorePopup() override;
    void ButtonPressedCallback(ModalWindowButton& /*pressed*/) override { CloseView(); }
    /// Pops the view if it is still on a stack.
    void CloseView();

protected:
    void OnCreate() override { ListenToDismissal(*this); }
    void AddButtonOfType(const std::string& text, std::function<void()> action, ModalButtonType type);
};

/// A dialog that lives on a view stack, and shows by being pushed.
template <class T>
class ModalView : public ModalViewBase {
public:
    T& SetHeader(const std::string& text) {
        if (headerText) headerText->SetText(text);
        return Self();
    }
    T& SetBody(const std::string& text) {
        if (bodyText) bodyText->SetText(text);
        return Self();
    }
    T& AddButton(const std::string& text, std::function<void()> action = {},
                 ModalButtonType type = ModalButtonType::Normal) {
        AddButtonOfType(text, std::move(action), type);
        return Self();
    }
    /// Does nothing; it lets a chain end as a window's does.
    T& Show() { return Self(); }

private:
    T& Self() { return static_cast<T&>(*this); }
};

class SimpleModalView : public ModalView<SimpleModalView> {};

/// A notice that pops itself.
class ToastModalView : public ModalView<ToastModalView> {
public:
    Engine::Ref<Engine::Image> iconImage;
    float Delay = 3;  ///< Seconds of game time; with 0 or less it stays until it is dismissed.

    /// On a view that is showing, the new delay counts from now.
    ToastModalView& SetDelay(float seconds);
    ToastModalView& SetIcon(std::shared_ptr<Engine::Sprite> icon);
    void OnPushed() override;

private:
    void ScheduleClose();
};

}  // namespace Vrell::UI
