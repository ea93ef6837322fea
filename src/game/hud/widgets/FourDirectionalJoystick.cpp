/*
 * Turns a drag within a circle into a two-axis value and moves the handle to match. Pointer events
 * set the value through Deflect. Each frame reports the sides that are pushed far enough to the
 * tutorial and, once the pointer is up, eases the value back to zero.
 */
#include "game/hud/widgets/FourDirectionalJoystick.h"

#include "engine/scene/Time.h"

using namespace Engine;

namespace Vrell::UI::GamePlay::HUD {

using LevelArchitecture::MissionSystem::Tutorial::TutorialRegistry;

void FourDirectionalJoystick::OnPointerDown(const PointerEvent& event) {
    isPointerDown = true;
    OnDrag(event);
}

void FourDirectionalJoystick::OnDrag(const PointerEvent& event) {
    if (!background || !handle) return;
    // Dividing by the larger of distance and range keeps the value within the circle. With a range
    // of 100, a point at (30, 40) gives (0.3, 0.4), and one at (300, 400) gives (0.6, 0.8).
    if (const auto point = background->ScreenToLocal(event.position))
        Deflect(*point / std::max(glm::length(*point), handleRange));
}

void FourDirectionalJoystick::OnFirstFrame() {
    if (handle) initialHandlePos = handle->AnchoredPosition();
}

void FourDirectionalJoystick::OnFrame() {
    if (InputValue.x >= kFullyPushed) TutorialRegistry::NotifyInteracted(tutorialMaxXID);
    if (InputValue.x <= -kFullyPushed) TutorialRegistry::NotifyInteracted(tutorialMinXID);
    if (InputValue.y >= kFullyPushed) TutorialRegistry::NotifyInteracted(tutorialMaxYID);
    if (InputValue.y <= -kFullyPushed) TutorialRegistry::NotifyInteracted(tutorialMinYID);

    if (isPointerDown || InputValue == Vec2{}) return;
    // Lerp alone would only approach zero. The snap at a length of 0.01 or less lets the exact
    // comparison above end the movement.
    Deflect(glm::length(InputValue) > 0.01f ? Lerp(InputValue, Vec2{}, Time::Delta() * springSpeed) : Vec2{});
}

void FourDirectionalJoystick::Deflect(const Vec2& value) {
    InputValue = value;
    if (handle) handle->SetAnchoredPosition(initialHandlePos + value * handleRange);
}

}  // namespace Vrell::UI::GamePlay::HUD
