/*
 * Runs steps in which the player drives an animation or a timeline through an on-screen control.
 * The base class owns the panel: derived steps call `ShowPanel` on starting and
 * `InteractiveStep::EndStep` on ending. The animation step leaves progress to its controller and
 * waits for a signal, whereas the timeline step reads progress from `interaction` every update and
 * poses the timeline itself.
 */
#include "game/steps/interactions/InteractiveSteps.h"

#include <utility>

#include "engine/core/Log.h"
#include "game/hud/ControlPanels.h"
#include "game/hud/machines/InteractiveAnimHUDView.h"

using namespace Engine;
using namespace Vrell::UI::GamePlay::HUD;

namespace Vrell::LevelArchitecture::MissionSystem {

void InteractiveStep::EndStep() {
    // The panel may never have been shown, or may have left the stack already; popping is then
    // skipped.
    if (panel && panel->isInStack()) panel->PopMeInstant();
    MissionStep::EndStep();
}

void InteractiveStep::ShowPanel(InteractiveControlType type) {
    auto* shown = ControlPanels::Push<InteractiveAnimHUDView>();
    if (shown) shown->Setup(type, sliderDirection);
    // Stored even when null, so that a failed push leaves no older panel to be popped.
    panel = shown;
}

void InteractiveAnimStep::StartStep() {
    MissionStep::StartStep();
    if (!targetAnimController) {
        Log::Warning("InteractiveAnimStep: No target Anim Controller assigned! Skipping.");
        return CompleteStep();
    }
    // Only a warning: the interaction starts even without a HUD.
    if (!ControlPanels::Stack())
        Log::Warning("InteractiveAnimStep: GlobalViewStack is missing. Cannot display interactive HUD.");
    ShowPanel(targetAnimController->controlType);
    isInteracting = true;
    // Subscribed before the interaction starts, so that a finish raised straight away is not
    // missed.
    targetAnimController->OnAnimationFinished.Subscribe(this, &InteractiveAnimStep::HandleAnimationFinished);
    targetAnimController->StartInteraction(animationNameOverride);
}

void InteractiveAnimStep::EndStep() {
    // Taking the flag down in the same step makes the clean-up run once, and not at all if the
    // start was skipped.
    if (std::exchange(isInteracting, false) && targetAnimController) {
        // Comes before the cancel, so that a finish signal raised by it could not complete the
        // step.
        targetAnimController->OnAnimationFinished.UnsubscribeAll(this);
        targetAnimController->CancelInteraction();
    }
    InteractiveStep::EndStep();
}

void Steps::InteractiveTimelineStep::OnCreate() {
    if (!timelineDirector) timelineDirector = GetComponent<TimelinePlayer>();
    // The timeline must not run by itself, since `UpdateStep` sets its time.
    if (timelineDirector) timelineDirector->playOnAwake = false;
}

void Steps::InteractiveTimelineStep::StartStep() {
    MissionStep::StartStep();
    if (!timelineDirector) {
        Log::Warning("InteractiveTimelineStep: No timeline player found! Skipping.");
        return CompleteStep();
    }
    if (timelineOverride) timelineDirector->SetTimeline(timelineOverride);
    interaction.Begin(interactiveCamera, vehicleParent);
    ShowPanel(controlType);
}

void Steps::InteractiveTimelineStep::UpdateStep() {
    // Also guards the lines below: without a timeline player the interaction was never begun.
    if (!interaction.IsActive()) return;
    interaction.Advance(fillSpeed);
    // Progress is a fraction of the whole: at 0.5, a timeline of 10 seconds is posed at 5.
    timelineDirector->time = timelineDirector->Duration() * interaction.Progress();
    // Applies the new time to the scene, as the timeline is not playing.
    timelineDirector->Evaluate();
    if (interaction.HasArrived()) CompleteStep();
}

void Steps::InteractiveTimelineStep::EndStep() {
    interaction.End();
    InteractiveStep::EndStep();
}

}  // namespace Vrell::LevelArchitecture::MissionSystem
