#pragma once

#include "engine/ui/widgets/Button.h"

namespace Vrell {

/// A button that also tells when it goes down and comes up.
class EventTriggButton : public Engine::Button {
public:
    Engine::Signal<> onDown;
    Engine::Signal<> onUp;

    void OnPointerDown(const Engine::PointerEvent& event) override {
        Button::OnPointerDown(event);
        onDown.Raise();
    }
    void OnPointerUp(const Engine::PointerEvent& event) override {
        Button::OnPointerUp(event);
        onUp.Raise();
    }
};

}  // namespace Vrell
