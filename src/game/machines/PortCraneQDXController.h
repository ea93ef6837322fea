#pragma once

#include "engine/cameras/FreeLookCamera.h"
#include "engine/core/Signal.h"
#include "engine/scene/SceneObject.h"
#include "game/machines/IInteractiveVehicle.h"

namespace Vrell {

/// The local axis along which a part of the port crane travels.
enum class CraneAxis { X, Z };

/// A port crane, on the body that travels the rails, with the axes "move", "slide" and "winch". It moves and sounds
/// only while it is armed.
class PortCraneQDXController : public Engine::Component, public LevelArchitecture::MissionSystem::IInteractiveVehicle {
public:
    bool isInitiated = false;
    Engine::Ref<Engine::FreeLookCamera> freeLook;
    float minAngle = 0;  ///< The headings between which `camUpdateRandom` draws.
    float maxAngle = 0;

    Engine::Ref<Engine::Transform> slidingBody;  ///< The trolley.
    Engine::Ref<Engine::Transform> rope;         ///< Its local scale in Y is its length.

    float craneMoveSpeed = 0;  ///< Metres a second.
    float slidingSpeed = 0;
    float ropeMovementSpeed = 0;

    bool useRangeLimits = true;  ///< Without it, the six limits below do not bind.
    float craneLeftMoveLimit = 0;
    float craneRightMoveLimit = 0;
    float slidingBodyFarLimit = 0;
    float slidingBodyNearLimit = 0;
    float ropeUpLimit = 0;
    float ropeDownLimit = 0;

    CraneAxis craneMoveAxis = CraneAxis::Z;
    CraneAxis slidingBodyAxis = CraneAxis::X;

    // An axis that is not allowed neither moves nor gets a slider.
    bool allowCraneMove = true;
    bool allowSliding = true;
    bool allowWinching = true;

    Engine::Signal<> onOperationStartEvent;
    Engine::Signal<> onOperationEndEvent;

    // Optional objects with looping sounds.
    Engine::Ref<Engine::SceneObject> craneSoundLoop;        ///< Active while the trolley or the winch runs.
    Engine::Ref<Engine::SceneObject> craneMovingSoundLoop;  ///< Active while the crane travels.

    /// These two arm and disarm it.
    void Inititate();
    void completeOperation();
    /// Winds the rope up.
    void resetCrane() { StartRoutine(resetCraneLoop()); }
    /// Swings the camera round to a random heading.
    void camUpdateRandom();
    static void setAutomaticGear();
    /// Puts a text on the objective display.
    static void showMsg(const std::string& msg);

    LevelArchitecture::MissionSystem::VehicleControlConfig GetControlConfig() const override;
    void SetAxisInput(const std::string& controlId, float value) override;

protected:
    void OnFrame() override;

private:
    void SetSounds(bool travelling, bool working) const;
    Engine::Routine resetCraneLoop();
    Engine::Routine moveCamToAngle(float endValue);

    float moveInput = 0;
    float slideInput = 0;
    float winchInput = 0;
};

}  // namespace Vrell
