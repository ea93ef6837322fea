/*
 * Reduces three flags, interactable, pressed and hovered, to a single state for the look. The
 * handlers change a flag and then call UpdateState, which alone writes the state and signals a
 * real change.
 */
#include "engine/ui/widgets/Selectable.h"

namespace Engine {

void Selectable::SetInteractable(bool value) {
    if (std::exchange(interactable, value) == value) return;
    if (pressed) Pointers::Release(Owner());
    UpdateState();
}

void Selectable::OnPointerDown(const PointerEvent& /*event*/) {
    pressed = true;
    UpdateState();
}

void Selectable::OnPointerUp(const PointerEvent& /*event*/) {
    pressed = false;
    UpdateState();
}

void Selectable::OnPointerEnter(const PointerEvent& event) {
    // Only the mouse can hover; other pointers leave the flag alone.
    if (event.pointer == PointerInput::kMouse) hovered = true;
    UpdateState();
}

void Selectable::OnPointerExit(const PointerEvent& event) {
    if (event.pointer == PointerInput::kMouse) hovered = false;
    UpdateState();
}

void Selectable::OnEnable() {
    onStateChanged.Raise(state);
}

void Selectable::OnDisable() {
    hovered = false;
    if (pressed) Pointers::Release(Owner());
    UpdateState();
}

void Selectable::UpdateState() {
    const State resting = hovered ? State::Hover : State::Normal;
    // Disabled wins over Pressed, and Pressed over Hover.
    const State wanted = !interactable ? State::Disabled : pressed ? State::Pressed : resting;
    // The state is stored even while the control isn't live, and OnEnable then reports it.
    if (std::exchange(state, wanted) != wanted && IsLive()) onStateChanged.Raise(wanted);
}

}  // namespace Engine
