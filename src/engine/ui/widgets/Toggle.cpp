/*
 * Switches on a click or by code, and turns off the group's active toggle when another comes on.
 * Both setters run through Set, which updates the look and, if asked, notifies.
 */
#include "engine/ui/widgets/Toggle.h"

namespace Engine {

void Toggle::SetGroup(ToggleGroup* value) {
    if (group) std::erase(group->toggles, this);
    group = value;
    if (!group) return;
    if (Toggle* other = on ? group->ActiveToggle() : nullptr) other->SetOn(false);
    group->toggles.emplace_back(this);
}

void Toggle::OnPointerClick(const PointerEvent& /*event*/) {
    onUsed.Raise();
    // In a group, clicking the active toggle changes nothing unless allowSwitchOff is set.
    if (!on || !group || group->allowSwitchOff) SetOn(!on);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void Toggle::Set(bool value, bool notify) {
    if (on == value) return;
    // This has to be looked up before `on` changes, or the group could return this toggle itself.
    Toggle* previous = value && group ? group->ActiveToggle() : nullptr;
    on = value;
    if (previous) previous->Set(false, notify);
    Show();
    if (notify) onValueChanged.Raise(value);
}

void Toggle::Show() {
    if (checkmark) checkmark->SetActive(on);
    onValueShown.Raise(on);
}

Toggle* ToggleGroup::ActiveToggle() const {
    const auto found = std::ranges::find_if(toggles, [](const Toggle* toggle) { return toggle && toggle->IsOn(); });
    return found == toggles.end() ? nullptr : found->Get();
}

}  // namespace Engine
