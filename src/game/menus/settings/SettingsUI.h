#pragma once

#include <array>
#include <string>

#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "game/views/VrellAnimatedView.h"

namespace Vrell::UI {

/// The settings screen. It saves every change at once, and then announces it. Each of its controls is optional.
class SettingsUI : public VrellAnimatedView {
public:
    Engine::Ref<Engine::Toggle> musicToggle;
    Engine::Ref<Engine::Toggle> soundToggle;
    Engine::Ref<Engine::Toggle> vibrationToggle;
    Engine::Ref<Engine::Toggle> personalizedAdsToggle;
    // One toggle group.
    Engine::Ref<Engine::Toggle> steeringControlToggle;
    Engine::Ref<Engine::Toggle> arrowsControlToggle;
    Engine::Ref<Engine::Toggle> tiltControlToggle;
    Engine::Ref<Engine::Toggle> joystickControlToggle;
    // Another.
    Engine::Ref<Engine::Toggle> autoGearToggle;
    Engine::Ref<Engine::Toggle> semiAutoGearToggle;
    Engine::Ref<Engine::Toggle> manualGearToggle;
    Engine::Ref<Engine::Button> chooseControlsButton;  ///< Content decides what it opens.
    Engine::Ref<Engine::Button> backButton;

    Engine::Signal<bool> onMusicToggledEvent;
    Engine::Signal<bool> onSoundToggledEvent;
    Engine::Signal<bool> onVibrationToggledEvent;
    Engine::Signal<bool> onPersonalizedAdsToggledEvent;
    Engine::Signal<std::string> onControlSelectedEvent;
    Engine::Signal<std::string> onGearSelectedEvent;

    void OnPushed() override;

    void OnMusicToggled(bool isOn);
    void OnSoundToggled(bool isOn);
    void OnVibrationToggled(bool isOn);
    void OnPersonalizedAdsToggled(bool isOn);
    void OnControlSelected(const std::string& controlType);
    void OnGearSelected(const std::string& gearType);
    /// For a selector that counts its choices. The layout follows only with the next scene.
    void OnControlModeChanged(int index);
    void OnGearModeChanged(int index) { OnGearSelected(GetGearStringFromIndex(index)); }
    static void OnChooseControlsClicked();
    void OnBackClicked();

    // An unknown index or name means the first choice.
    static std::string GetControlStringFromIndex(int index);
    static std::string GetGearStringFromIndex(int index);
    static int GetControlDropdownIndex(std::string_view controlType);
    static int GetGearDropdownIndex(std::string_view gearType);

protected:
    void OnCreate() override { SetupCallbacks(); }
    void OnBecomeForeground() override;

private:
    void SetupCallbacks();
    void RefreshTogglesFromPrefs();
    void AnnounceControl(const std::string& controlType);
    // In the order of the indices.
    std::array<Engine::Toggle*, 4> ControlToggles() const;
    std::array<Engine::Toggle*, 3> GearToggles() const;
};

}  // namespace Vrell::UI
