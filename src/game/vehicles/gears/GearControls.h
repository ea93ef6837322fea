#pragma once

#include <string>

#include "engine/motion/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/vehicle/controls/Dashboard.h"
#include "game/events/GameEventListenerMB.h"

namespace Vrell {

/// Mirrors a gear label into an animator, and fades the manual controls out while the gears are automatic.
class GearboxController : public Engine::Component {
public:
    /// Its integer "GearNumber" is 0 for reverse, and stays as it was in neutral.
    Engine::Ref<Engine::Animator> animatorController;
    Engine::Ref<Engine::Text> gearLabel;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

protected:
    void OnFrame() override;

private:
    std::string oldNum;
    bool lastCheck = false;
};

/// Switches between drive and reverse, and returns to drive on its event. Enabling it turns auto-reverse off.
class GearButton : public GameEventListenerMB {
public:
    Engine::Ref<Engine::DashboardGearButton> button;
    Engine::Ref<Engine::Scrollbar> scrollbar;  ///< Optional; 0 in drive and 1 in reverse.
    Engine::Ref<Engine::Text> GearNo;          ///< Optional; "D" or "R".

    void ClickButton() { Show(!isForward); }
    void ShowForward() { Show(true); }
    void ShowReverse() { Show(false); }
    void OnEventRaised() override;

protected:
    void OnEnable() override;

private:
    void Show(bool forward);

    bool isForward = true;
};

/// Activates the one control that suits the gear setting. Build all three inactive: the last two change the vehicle's
/// behaviour merely by being active.
class GearControlSwitch : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> automatic;
    Engine::Ref<Engine::SceneObject> semiAutomatic;
    Engine::Ref<Engine::SceneObject> manual;

protected:
    void OnFrame() override;
    void OnDisable() override { Show(nullptr); }

private:
    void Show(const Engine::SceneObject* wanted) const;
};

}  // namespace Vrell
