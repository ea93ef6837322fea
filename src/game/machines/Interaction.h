#pragma once

#include "engine/cameras/VirtualCamera.h"

namespace Vrell {

/// A movement that the player works through from 0 to 1, by the HUD's hold button or its slider. The slider sets a
/// rate, so a negative value rewinds.
class Interaction : public Engine::Object {
public:
    /// Starts from 0. Both are optional: the camera is shown until `End`, and the player's vehicle is set on
    /// `vehicleParent` and stays there, kinematic, until someone else frees it.
    void Begin(Engine::VirtualCamera* camera, Engine::Transform* vehicleParent);
    /// One frame, at that much progress a second. Tells the HUD.
    void Advance(float fillSpeed);
    void End();

    bool IsActive() const { return isActive; }
    float Progress() const { return currentProgress; }
    bool HasArrived() const { return currentProgress >= 0.99f; }

private:
    void HandleButtonInput(bool isHeld) { isButtonHeld = isHeld; }
    void HandleSliderInput(float value);

    Engine::Ref<Engine::VirtualCamera> shownCamera;
    bool isActive = false;
    bool isButtonHeld = false;
    float currentSliderValue = 0;
    float currentProgress = 0;
};

}  // namespace Vrell
