#pragma once

#include <vector>

#include "engine/scene/SceneObject.h"

namespace Engine {
class CarController;
class MeshRenderer;
}  // namespace Engine

namespace Vrell {

/// An extra brake for an on-screen button: while held it takes speed straight off the player's vehicle.
class BrakeButton : public Engine::Component {
public:
    float multiplier = 0;  ///< Metres per second lost in each second.

    /// Does nothing at a crawl or with auto-reverse, when the brake pedal is also the way to back up.
    void StartBrake();
    void EndBrake() { hasBeenPressed = false; }

protected:
    void OnPhysicsStep() override;

private:
    Engine::Ref<Engine::CarController> carCont;
    bool hasBeenPressed = false;
};

/// Shows a soft patch of shade under a vehicle for as long as a right-hand wheel is on the ground.
class AOShadowCar : public Engine::Component {
public:
    Engine::Ref<Engine::CarController> car;
    Engine::Ref<Engine::MeshRenderer> shadowRend;

protected:
    void OnFrame() override;
};

/// Switches the rear-view cameras, which start off.
class RearViewCameraController : public Engine::Component {
public:
    static inline Engine::Ref<RearViewCameraController> instance;  ///< The one created last.

    std::vector<Engine::Ref<Engine::SceneObject>> allRearCams;

    void showRearViewCam() { Show(true); }
    void hideRearViewCam() { Show(false); }

protected:
    void OnCreate() override { instance = this; }
    void OnFirstFrame() override { hideRearViewCam(); }

private:
    void Show(bool on);
};

}  // namespace Vrell
