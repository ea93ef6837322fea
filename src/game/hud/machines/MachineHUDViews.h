#pragma once

#include "game/hud/driving/StandardVehicleHUDView.h"
#include "game/hud/machines/AxisSliderBinding.h"
#include "game/views/VrellAnimatedView.h"

namespace Vrell::UI::GamePlay::HUD {

/// A panel that leaves nothing moving: it zeroes its inputs when it comes to the top again, and when it goes.
template <class View>
class ResettingPanel : public View {
public:
    virtual void ResetInputs() = 0;

    void OnPopped() override {
        View::OnPopped();
        ResetInputs();
    }

protected:
    void OnBecomeForeground() override {
        View::OnBecomeForeground();
        ResetInputs();
    }
    void OnDisable() override {
        View::OnDisable();
        ResetInputs();
    }
};

/// A panel of sliders for any machine.
class InteractiveVehicleHUDView : public ResettingPanel<VrellAnimatedView> {
public:
    AxisSliders controlSliders;  ///< By slot.

    /// Without a machine, the panel hides.
    void Setup(AxisSliderBinding::Machine* vehicle);
    void ResetInputs() override { binding.ResetInputs(); }

private:
    AxisSliderBinding binding;
};

/// The driving panel with sliders beside it, for a machine that is also driven.
class GenericVehicleHUDView : public ResettingPanel<StandardVehicleHUDView> {
public:
    AxisSliders auxSliders;  ///< By slot.

    void Setup(AxisSliderBinding::Machine* vehicle);
    void ResetInputs() override { binding.ResetInputs(); }

private:
    AxisSliderBinding binding;
};

/// Three optional sliders whose values go to the hub as crane input, and not to one machine.
class CraneSliders {
public:
    Engine::Ref<BidirectionalJoystickSlider> moveSlider;
    Engine::Ref<BidirectionalJoystickSlider> slideSlider;
    Engine::Ref<BidirectionalJoystickSlider> winchSlider;

    /// Shows the sliders that are allowed, and hides the others.
    void Setup(bool allowMove, bool allowSlide, bool allowWinch) const;

protected:
    void Connect() const;
    void Zero() const;
};

template <class View>
class CranePanel : public ResettingPanel<View>, public CraneSliders {
public:
    void ResetInputs() override { Zero(); }

protected:
    void OnCreate() override {
        View::OnCreate();
        Connect();
    }
};

class CraneHUDView : public CranePanel<VrellAnimatedView> {};
class TruckCraneHUDView : public CranePanel<StandardVehicleHUDView> {};

}  // namespace Vrell::UI::GamePlay::HUD
