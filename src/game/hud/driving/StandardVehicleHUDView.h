#pragma once

#include <array>

#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "engine/vehicle/VehicleSettings.h"
#include "game/views/VrellPlainView.h"

namespace Vrell::UI::GamePlay::HUD {

/// The cab's switches in one control layout. Each is optional.
class HUDPanelControls : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> panelObject;  ///< Shown and hidden with the layout; its own object when unset.
    Engine::Ref<Engine::Toggle> toggleEngineToggle;
    Engine::Ref<Engine::Toggle> leftIndicatorToggle;
    Engine::Ref<Engine::Toggle> rightIndicatorToggle;
    Engine::Ref<Engine::Toggle> doubleIndicatorToggle;
    Engine::Ref<Engine::Toggle> toggleHeadlightsToggle;
    Engine::Ref<Engine::Toggle> toggleWipersToggle;
    Engine::Ref<Engine::Button> hornButton;
    Engine::Ref<Engine::Toggle> seatbeltToggle;
    Engine::Ref<Engine::ToggleGroup> indicatorToggleGroup;  ///< Without it the indicators cannot be switched off.

    /// Also answers for a layout that has never been active.
    Engine::SceneObject& Panel() const { return panelObject ? *panelObject : Owner(); }
};

/// The driving panel: shows the layout that the settings ask for, and turns its switches into events of the hub.
class StandardVehicleHUDView : public VrellPlainView {
public:
    // Each is optional.
    Engine::Ref<Engine::Image> healthFillImage;
    Engine::Ref<HUDPanelControls> touchScreenHUDLayout;
    Engine::Ref<HUDPanelControls> gyroHUDLayout;
    Engine::Ref<HUDPanelControls> steeringWheelHUDLayout;
    Engine::Ref<HUDPanelControls> joystickHUDLayout;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    /// In the order of `MobileLayout`.
    std::array<HUDPanelControls*, 4> Layouts() const;
    void BindControls(const HUDPanelControls& layout);
    void HandleMobileControllerChanged(Engine::MobileLayout controller);
    void SyncToggleStates(const HUDPanelControls& layout);

    void OnEngineToggled(bool isOn);
    void OnLeftIndicatorToggled(bool isOn);
    void OnRightIndicatorToggled(bool isOn);
    void OnDoubleIndicatorToggled(bool isOn);
    void OnIndicatorToggled(bool& flag, bool isOn, void (*announce)());
    void OnHeadlightsToggled(bool isOn);
    void OnWipersToggled(bool isOn);
    void OnSeatbeltToggled(bool isOn);
    static void OnHornClicked();

    Engine::Ref<HUDPanelControls> activeHUDLayout;
    bool isEngineOn = false;
    bool isLeftIndicatorOn = false;
    bool isRightIndicatorOn = false;
    bool isDoubleIndicatorOn = false;
    bool isHeadlightsOn = false;
    bool isWipersOn = false;
    bool isSeatbeltOn = false;
};

/// The panel of a step that asks for no controls of its own.
class MinimalVehicleHUDView : public VrellPlainView {};

}  // namespace Vrell::UI::GamePlay::HUD
