/*
 * Lets one mission step play several others, side by side or in order. The director's calls go to
 * the group, which passes them down to its children and listens to the onStepComplete of those it
 * has started. That signal leads to OnChildCompleted, where the subclass decides whether to start
 * another child or complete the group.
 */
#include "game/mission/StepGroups.h"

#include "engine/core/Log.h"

using namespace Engine;

namespace Vrell::LevelArchitecture::MissionSystem::Steps {

void StepGroup::Setup(MissionDirector& owningDirector) {
    MissionStep::Setup(owningDirector);
    for (MissionStep* child : Children()) {
        if (!child) continue;
        child->Setup(owningDirector);
        // The director switches off just the steps in its own list, so the group does it for its
        // children.
        if (child->disableBeforeStart) child->Owner().SetActive(false);
    }
}

void StepGroup::StartStep() {
    MissionStep::StartStep();
    if (!Children().empty()) return StartChildren();
    Log::Warning("{} '{}' has no inner steps! Completing immediately.", ClassName(typeid(*this)), Name());
    CompleteStep();
}

void StepGroup::StartChild(MissionStep& child) {
    // Subscribed before the start, because a child may complete inside StartStep. The signal is
    // needed because the director drops the child's own report: its current step is the outermost
    // group.
    child.onStepComplete.Subscribe(this, &StepGroup::OnChildCompleted);
    child.StartStep();
}

void StepGroup::ReleaseChild(MissionStep* child) {
    if (!child) return;
    child->onStepComplete.Unsubscribe(this, &StepGroup::OnChildCompleted);
    if (!child->IsComplete()) child->EndStep();
}

void StepGroup::UpdateChild(MissionStep* child) {
    if (child && !child->IsComplete()) child->UpdateStep();
}

StepGroup::StepList StepGroup::StepsBelow() const {
    StepList found;
    for (const Transform* child : GetTransform().Children()) {
        if (auto* step = child->Owner().GetComponent<MissionStep>()) found.emplace_back(step);
    }
    return found;
}

void ParallelStepGroup::StartChildren() {
    // All of them start, even when one that completes at once has ended the group by then.
    for (MissionStep* child : parallelSteps) {
        if (child) StartChild(*child);
    }
    // Needed when the entries are all missing: no child would signal, and the group would never
    // complete.
    OnChildCompleted();
}

void ParallelStepGroup::OnChildCompleted() {
    const auto isDone = [](const MissionStep* child) { return !child || child->IsComplete(); };
    const auto completedCount = std::ranges::count_if(parallelSteps, isDone);
    // Missing entries count as done. With three entries, one of them missing, requireAllToComplete
    // is met once the other two complete. Later calls do no harm, since CompleteStep ignores
    // repeats.
    if (completedCount >= (requireAllToComplete ? std::ssize(parallelSteps) : 1)) CompleteStep();
}

void ParallelStepGroup::UpdateStep() {
    for (MissionStep* child : parallelSteps) {
        // An update may complete the group, which ends the remaining children; they must not be
        // updated after that.
        if (!IsComplete()) UpdateChild(child);
    }
}

void ParallelStepGroup::EndStep() {
    for (MissionStep* child : parallelSteps) ReleaseChild(child);
    StepGroup::EndStep();
}

void ParallelStepGroup::PickupParallelSteps() {
    parallelSteps = StepsBelow();
    Log::Info("ParallelStepGroup: Picked up {} parallel steps from direct children.", parallelSteps.size());
}

void SerialStepGroup::Setup(MissionDirector& owningDirector) {
    currentStepIndex = 0;
    StepGroup::Setup(owningDirector);
}

void SerialStepGroup::StartChildren() {
    currentStepIndex = 0;
    StartCurrentChild();
}

void SerialStepGroup::OnChildCompleted() {
    if (IsComplete()) return;
    // Released before the index moves, because CurrentChild follows the index.
    ReleaseChild(CurrentChild());
    ++currentStepIndex;
    StartCurrentChild();
}

void SerialStepGroup::EndStep() {
    ReleaseChild(CurrentChild());
    StepGroup::EndStep();
}

MissionStep* SerialStepGroup::CurrentChild() const {
    return HasIndex(serialSteps, currentStepIndex) ? serialSteps[currentStepIndex].Get() : nullptr;
}

// Steps over missing entries: with entry 1 of three missing, completing entry 0 starts entry 2.
// Past the last entry the group completes; CurrentChild is null by then, so EndStep has no child
// to release.
void SerialStepGroup::StartCurrentChild() {
    while (HasIndex(serialSteps, currentStepIndex) && !CurrentChild()) ++currentStepIndex;
    if (MissionStep* child = CurrentChild()) return StartChild(*child);
    CompleteStep();
}

void SerialStepGroup::PickupSerialSteps() {
    serialSteps = StepsBelow();
    Log::Info("SerialStepGroup: Picked up {} serial steps from direct children.", serialSteps.size());
}

}  // namespace Vrell::LevelArchitecture::MissionSystem::Steps
