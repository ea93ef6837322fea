#pragma once

#include "game/hud/widgets/JoystickSliders.h"

namespace Vrell::UI::GamePlay::HUD {

/// A knob that is dragged within a circle, and runs back in game time when it is let go.
class FourDirectionalJoystick : public Engine::Component, public Engine::PressHandler, public Engine::DragHandler {
public:
    Engine::Ref<Engine::RectTransform> background;  ///< Its pivot is the stick's rest.
    Engine::Ref<Engine::RectTransform> handle;
    float handleRange = 100;  ///< The radius of the handle's travel.
    float springSpeed = 10;   ///< Per second.

    // Places for a tutorial's hand, and the hints that reaching each side clears.
    Engine::Ref<Engine::RectTransform> tutorialBase, tutorialMaxX, tutorialMinX, tutorialMaxY, tutorialMinY;
    TutorialTarget tutorialMaxXID, tutorialMinXID, tutorialMaxYID, tutorialMinYID;

    Engine::Vec2 InputValue;  ///< At most 1 long.

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& /*event*/) override { isPointerDown = false; }
    void OnDrag(const Engine::PointerEvent& event) override;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Deflect(const Engine::Vec2& value);

    bool isPointerDown = false;
    Engine::Vec2 initialHandlePos;
};

}  // namespace Vrell::UI::GamePlay::HUD
