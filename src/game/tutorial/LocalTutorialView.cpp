/*
 * Shows a hint over one screen when a mission step asks for the control it explains. While
 * enabled, the view registers its targets and listens for requests and uses. A request is matched
 * to its entry, which sets up the spotlight and the hand before the visuals appear.
 */
#include "game/tutorial/LocalTutorialView.h"

namespace Vrell::LevelArchitecture::MissionSystem::Tutorial {

void LocalTutorialView::OnCreate() {
    if (tutorialVisuals) tutorialVisuals->SetActive(false);
    // Heard while disabled too, or a hint whose step ended meanwhile would come back with the view.
    TutorialRegistry::OnTutorialEnded.Subscribe(this, &LocalTutorialView::HandleEnded);
}

void LocalTutorialView::OnEnable() {
    // Listen first: a step with no delay asks for its hint from within the registration.
    TutorialRegistry::OnTutorialRequested.Subscribe(this, &LocalTutorialView::HandleRequested);
    TutorialRegistry::OnTargetInteracted.Subscribe(this, &LocalTutorialView::HandleInteracted);
    for (const auto& entry : tutorialSteps) TutorialRegistry::Register(entry.targetID);
}

void LocalTutorialView::OnDisable() {
    // Mirrors the loop in OnEnable; tutorialSteps must stay the same in between, or the registry's
    // counts go wrong.
    for (const auto& entry : tutorialSteps) TutorialRegistry::Unregister(entry.targetID);
    TutorialRegistry::OnTutorialRequested.UnsubscribeAll(this);
    TutorialRegistry::OnTargetInteracted.UnsubscribeAll(this);
}

void LocalTutorialView::HandleRequested(const TargetPtr& id) {
    const auto entry = std::ranges::find(tutorialSteps, id, &LocalTutorialStepConfig::targetID);
    if (entry == tutorialSteps.end() || !tutorialVisuals) return;
    // From here only this target's end or use hides the visuals; the previous target's no longer
    // does.
    activeID = id;
    if (tutorialSpotlight) tutorialSpotlight->FocusOn(entry->spotlightTarget);
    if (handAnimator && entry->handStartPoint && entry->handTargetPoint) {
        handAnimator->startingRotation = entry->handStartingRotation;
        handAnimator->PlayAnimation(entry->handStartPoint, entry->handTargetPoint);
    }
    // Comes after the hand's setup: if this enables the hand, its OnEnable restarts the animation
    // from the points just stored.
    tutorialVisuals->SetActive(true);
    onStartTutorial.Raise();
}

void LocalTutorialView::HandleInteracted(const TargetPtr& id) {
    if (hideOnInteract) HandleEnded(id);
}

void LocalTutorialView::HandleEnded(const TargetPtr& id) {
    if (id != activeID || !tutorialVisuals) return;
    tutorialVisuals->SetActive(false);
    activeID = nullptr;
}

}  // namespace Vrell::LevelArchitecture::MissionSystem::Tutorial
