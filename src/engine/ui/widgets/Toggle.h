#pragma once

#include "engine/ui/widgets/Selectable.h"

namespace Engine {

class ToggleGroup;

class Toggle : public Selectable, public ClickHandler {
public:
    /// Optional: active while the toggle is on.
    Ref<SceneObject> checkmark;

    Signal<bool> onValueChanged;
    /// For the look: raised for silent changes too, and when the toggle is enabled.
    Signal<bool> onValueShown;

    bool IsOn() const { return on; }
    void SetOn(bool value) { Set(value, true); }
    void SetOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* Group() const { return group; }
    void SetGroup(ToggleGroup* value);

    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnEnable() override;

private:
    void Set(bool value, bool notify);
    void Show();

    Ref<ToggleGroup> group;
    bool on = false;
};

/// Keeps at most one of its toggles on. The new one is already on when the old one reports that it went off, and
/// reports after it.
class ToggleGroup : public Component {
public:
    /// Whether a click can switch off the one that is on. Code always can.
    bool allowSwitchOff = false;

    Toggle* ActiveToggle() const;
    bool AnyToggleOn() const { return ActiveToggle() != nullptr; }

private:
    friend class Toggle;
    std::vector<Ref<Toggle>> toggles;
};

}  // namespace Engine
