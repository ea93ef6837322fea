/*
 * Lets progress from an Interaction pose an animation by hand, frame by frame. Starting and
 * finishing raise events, and the finish comes either from arrival or from an outside call.
 */
#include "game/machines/InteractiveAnimController.h"

#include "engine/scene/SceneObject.h"

namespace Vrell {

void InteractiveAnimController::StartInteraction(const std::string& animName) {
    if (!animName.empty()) animationName = animName;
    interaction.Begin(interactiveCamera, vehicleParent);
    onStartOp.Raise();
}

void InteractiveAnimController::CompleteAnimation() {
    // A second call, or one after a cancel, raises no events.
    if (!interaction.IsActive()) return;
    interaction.End();
    onCompleteOp.Raise();
    OnAnimationFinished.Raise();
}

void InteractiveAnimController::OnFirstFrame() {
    // At speed 0 the animation does not run on by itself between the poses that OnFrame sets.
    if (animatorController) animatorController->speed = 0;
}

void InteractiveAnimController::OnFrame() {
    if (!interaction.IsActive()) return;
    interaction.Advance(fillSpeed);
    if (animatorController && animatorController->Owner().IsActiveInHierarchy()) {
        animatorController->SetEnabled(true);
        animatorController->Play(animationName, interaction.Progress());
    }
    // Comes after the pose, so the final progress is applied before listeners hear of the
    // completion.
    if (interaction.HasArrived()) CompleteAnimation();
}

}  // namespace Vrell
