#pragma once

#include "engine/ui/Pointers.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Base of the controls. It has no look of its own: a theme listens to `onStateChanged`. Pointers reach it through a
/// graphic on or below its object. Overrides of its hooks and handlers must call them.
class Selectable : public UiComponent, public PressHandler, public HoverHandler {
public:
    enum class State { Normal, Hover, Pressed, Disabled };

    /// Also raised whenever the control is enabled, so that its look starts right.
    Signal<State> onStateChanged;
    /// The player, and not code, has clicked, switched or taken hold of the control: the moment for a sound. It comes
    /// before the control's own event.
    Signal<> onUsed;

    State GetState() const { return state; }
    /// The control's own switch. Canvas groups can shut it off as well.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateState();

    State state = State::Normal;
    bool interactable = true;
    bool pressed = false;
    bool hovered = false;
};

}  // namespace Engine
