#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {
class Animator;
class CarController;
}  // namespace Engine

namespace Vrell {

/// Makes the lamps and wipers of the vehicle on its object follow the hub's driver controls and the vehicle's state.
class LightController : public Engine::Component {
public:
    enum class IndState { LeftInd, RightInd, DoubleInd, None };
    using Lamps = std::vector<Engine::Ref<Engine::SceneObject>>;
    static constexpr const char* kWiperParameter = "PlayWiper";

    static inline Engine::Ref<LightController> _instance;  ///< The one created last.

    // Dashboard icons, all optional.
    Engine::Ref<Engine::SceneObject> LeftIndImage;
    Engine::Ref<Engine::SceneObject> RightIndImage;
    Engine::Ref<Engine::SceneObject> DoubleIndImage;
    Engine::Ref<Engine::SceneObject> FullLightsImage;
    Lamps leftInd;  ///< Each side needs at least one.
    Lamps rightInd;
    Lamps frontLights;
    Lamps BrakeLights;
    Lamps ReverseLights;
    Engine::Ref<Engine::Animator> WiperAnimator;

    // What was last asked for. The hazard lights count as both sides.
    bool isLeft = false;
    bool isRight = false;
    bool isLightOn = false;
    bool onOffWiper = false;

    // Selecting what is selected already switches the indicators off.
    void leftIndOn() { Toggle(IndState::LeftInd); }
    void rightIndOn() { Toggle(IndState::RightInd); }
    void doubleIndicators() { Toggle(IndState::DoubleInd); }
    void turnIndicatorsOff() { Select(IndState::None); }
    void frontLightsToggle(bool isOn);
    void wiperController(bool val);
    /// One step of the blinking.
    void IndicatorFunction();
    /// Whether all four icons are set.
    bool CheckDashboardImages() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    void Toggle(IndState state) { Select(state == indicatorState ? IndState::None : state); }
    void Select(IndState state);
    void ShowIndicators(bool lampsLit, bool iconLit);

    IndState indicatorState = IndState::None;
    Engine::Ref<Engine::CarController> carController;
};

}  // namespace Vrell
