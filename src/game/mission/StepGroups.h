#pragma once

#include <vector>

#include "game/mission/MissionStep.h"

namespace Vrell::LevelArchitecture::MissionSystem::Steps {

/// Base of the steps that play other steps. Those sit on objects of their own and are not in the director's list, so
/// their objective texts are not announced. A missing one is never waited for.
class StepGroup : public MissionStep {
public:
    void Setup(MissionDirector& owningDirector) override;
    void StartStep() override;

protected:
    using StepList = std::vector<Engine::Ref<MissionStep>>;

    virtual const StepList& Children() const = 0;
    /// Called only when there are any.
    virtual void StartChildren() = 0;
    virtual void OnChildCompleted() = 0;

    void StartChild(MissionStep& child);
    /// Stops listening to it, and ends it if it is not complete.
    void ReleaseChild(MissionStep* child);
    static void UpdateChild(MissionStep* child);
    /// The first step of each direct child object.
    StepList StepsBelow() const;
};

/// Plays its steps side by side.
class ParallelStepGroup : public StepGroup {
public:
    bool requireAllToComplete = true;  ///< Otherwise the first to complete ends the others.
    StepList parallelSteps;

    void UpdateStep() override;
    void EndStep() override;

    /// Fills the list from the direct children.
    void PickupParallelSteps();

protected:
    const StepList& Children() const override { return parallelSteps; }
    void StartChildren() override;
    void OnChildCompleted() override;
};

/// Plays its steps one after another, as one step.
class SerialStepGroup : public StepGroup {
public:
    StepList serialSteps;

    void Setup(MissionDirector& owningDirector) override;
    void UpdateStep() override { UpdateChild(CurrentChild()); }
    void EndStep() override;

    /// Fills the list from the direct children.
    void PickupSerialSteps();

protected:
    const StepList& Children() const override { return serialSteps; }
    void StartChildren() override;
    void OnChildCompleted() override;

private:
    MissionStep* CurrentChild() const;
    void StartCurrentChild();

    int currentStepIndex = 0;
};

}  // namespace Vrell::LevelArchitecture::MissionSystem::Steps
