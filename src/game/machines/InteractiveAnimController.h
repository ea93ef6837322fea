#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/motion/Animator.h"
#include "game/events/GameEnums.h"
#include "game/machines/Interaction.h"

namespace Vrell {

/// Lets the player work a machine's animation by hand, and shows it frozen wherever they have got to.
class InteractiveAnimController : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> animatorController;
    std::string animationName = "TrailerAttachAnimation";
    Engine::Ref<Engine::VirtualCamera> interactiveCamera;     ///< Optional; shown during the interaction.
    float fillSpeed = 0.2f;                                   ///< Progress a second: 1 takes a second in all.
    UI::GamePlay::HUD::InteractiveControlType controlType{};  ///< For the step that shows the panel.
    /// Optional. The player's vehicle is held here from the start on; wire `onCompleteOp` to free it.
    Engine::Ref<Engine::Transform> vehicleParent;

    Engine::Signal<> onStartOp;
    Engine::Signal<> onCompleteOp;
    Engine::Signal<> OnAnimationFinished;  ///< After `onCompleteOp`.

    /// A name that is not empty replaces `animationName`.
    void StartInteraction(const std::string& animName = {});
    void CompleteAnimation();
    /// Ends it where it is, without the events.
    void CancelInteraction() { interaction.End(); }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisable() override { CancelInteraction(); }

private:
    Interaction interaction;
};

}  // namespace Vrell
