/*
 * Plays a timeline as a cutscene, with an overlay for skipping it, and completes when it is over.
 * The end may come from the player's `stopped` signal, from `UpdateStep` noticing the last frame,
 * or from a skip, which stops the player and so raises that signal. All meet in
 * `OnTimelineStopped`. `LeaveCutscene` drops the subscription and the overlay together, and can be
 * repeated without harm. The second class starts such a step from a game event.
 */
#include "game/steps/interactions/PlayCutsceneStep.h"

#include "engine/core/Log.h"
#include "game/cameras/GlobalCameraStack.h"
#include "game/hud/screens/CutsceneView.h"
#include "game/views/GlobalViewStack.h"

using namespace Engine;

namespace Vrell::LevelArchitecture::MissionSystem {
namespace {

constexpr float kSkipButtonDelay = 3;
// A timeline of 10 seconds is over from 9.95 on.
constexpr float kEndMargin = 0.05f;  ///< Seconds before its end at which a timeline counts as over.

}  // namespace

void PlayCutsceneStep::OnCreate() {
    if (!timelineDirector) timelineDirector = GetComponent<TimelinePlayer>();
    // Keeps the cutscene from playing before its step starts.
    if (timelineDirector) timelineDirector->playOnAwake = false;
}

void PlayCutsceneStep::StartStep() {
    MissionStep::StartStep();
    if (!timelineDirector) {
        Log::Warning("PlayCutsceneStep: No timeline player found! Skipping.");
        return CompleteStep();
    }
    // Without it, a restart would subscribe twice and leave the old overlay on the stack.
    LeaveCutscene();  // An event may start it again while it plays.
    if (timelineOverride) timelineDirector->SetTimeline(timelineOverride);
    // Follows the override, because the tracks to bind are those of the timeline that will play.
    BindCameraBrain();
    timelineDirector->stopped.Subscribe(this, &PlayCutsceneStep::OnTimelineStopped);
    timelineDirector->Play();
    ShowOverlay();
}

void PlayCutsceneStep::UpdateStep() {
    // A timeline that holds its last frame never stops.
    if (!timelineDirector || timelineDirector->time < timelineDirector->Duration() - kEndMargin) return;
    // Jumps over the remaining margin, so that the final pose is applied exactly.
    timelineDirector->time = timelineDirector->Duration();
    timelineDirector->Evaluate();
    OnTimelineStopped();
}

void PlayCutsceneStep::EndStep() {
    // Must precede the stop below: once unsubscribed, the step does not take its own `Stop` for
    // the end of the cutscene.
    LeaveCutscene();
    // Only a step broken off early stops its timeline; a completed one leaves the player as it is.
    if (!IsComplete() && timelineDirector) timelineDirector->Stop();
    MissionStep::EndStep();
}

// Connects every camera brain track to a brain at run time. Tracks of other types keep their
// bindings.
void PlayCutsceneStep::BindCameraBrain() const {
    const auto& timeline = timelineDirector->GetTimeline();
    if (!timeline) return;
    for (const auto& track : timeline->Tracks()) {
        if (track->BindingType() != typeid(CameraBrain)) continue;
        const GlobalCameraStack* cameras = GlobalCameraStack::Instance();
        const bool fromStack = cameras && cameras->cameraBrain;
        // The stack's brain is preferred, and the scene is searched only when there is no stack or
        // it has none.
        CameraBrain* brain = fromStack ? cameras->cameraBrain.Get() : FindFirst<CameraBrain>();
        if (!brain) {
            // Gives up on the remaining tracks as well, since they would search in the same
            // places.
            return Log::Warning(
                "[PlayCutsceneStep] The timeline needs a camera brain, but none was found in the scene or on "
                "GlobalCameraStack.");
        }
        timelineDirector->SetBinding(*track, brain);
        Log::Info("[PlayCutsceneStep] Bound the camera brain from {} to track output: {}",
                  fromStack ? "GlobalCameraStack" : "Scene Search", track->name);
    }
}

void PlayCutsceneStep::ShowOverlay() {
    UI::ViewStack* screens = UI::GlobalViewStack::Instance();
    auto* view = screens ? screens->Push<UI::GamePlay::CutsceneView>() : nullptr;
    activeCutsceneView = view;
    // The overlay may outlast the step, so the callback holds a `Ref` and does nothing once the
    // step is gone.
    const auto skip = [step = Ref<PlayCutsceneStep>(this)] {
        if (step) step->HandleCutsceneSkipped();
    };
    if (view) view->Setup(skip, kSkipButtonDelay, allowSkipping);
}

void PlayCutsceneStep::LeaveCutscene() {
    if (timelineDirector) timelineDirector->stopped.UnsubscribeAll(this);
    if (activeCutsceneView && activeCutsceneView->isInStack()) activeCutsceneView->PopMeInstant();
    // Forgotten even if it had left the stack by itself, so a later call has nothing to pop.
    activeCutsceneView = nullptr;
}

void PlayCutsceneStep::OnTimelineStopped() {
    // Unsubscribes before completing, so that stopping the player later cannot complete the step
    // again.
    LeaveCutscene();
    // A player that is switched off or destroyed stops too, and a mission that is going away must not move on.
    if (timelineDirector && timelineDirector->IsLive()) CompleteStep();
}

void PlayCutsceneStep::HandleCutsceneSkipped() {
    // A skip that arrives after the end, or twice, has no effect.
    if (!timelineDirector || !timelineDirector->IsPlaying()) return;
    // Poses the last frame first, so that skipping leaves the scene as watching to the end would.
    // `Stop` then leads on to completion through the signal.
    timelineDirector->time = timelineDirector->Duration();
    timelineDirector->Evaluate();
    timelineDirector->Stop();
}

void PlayCutsceneOnGameEvent::OnCreate() {
    // Falls back on a cutscene step on the same object.
    if (!cutsceneStep) cutsceneStep = GetComponent<PlayCutsceneStep>();
}

void PlayCutsceneOnGameEvent::OnEventRaised() {
    // Starts the step directly, even if it is already playing.
    if (cutsceneStep) cutsceneStep->StartStep();
}

}  // namespace Vrell::LevelArchitecture::MissionSystem
