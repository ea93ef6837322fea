#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/SceneObject.h"

namespace Vrell::LevelArchitecture::MissionSystem {

class MissionDirector;

/// One stage of a mission. The hub names a step by its object and by its exact class, and listeners compare those
/// names, so renaming a step class changes the game.
class MissionStep : public Engine::Component {
public:
    std::string objectiveText;       ///< Announced when the director plays this step, unless it is empty.
    bool clearScreenOnStart = true;  ///< Lift the full-screen cover.
    // Clear both on a step that shares the director's object, or they switch the director off too.
    bool disableBeforeStart = true;
    bool disableAfterComplete = true;

    Engine::Signal<> onStepStart;
    Engine::Signal<> onStepComplete;
    Engine::Signal<> OnStepStartedEvent;
    Engine::Signal<> OnStepEndedEvent;  ///< Also when it ends without completing.

    bool IsComplete() const { return isComplete; }

    virtual void Setup(MissionDirector& owningDirector);
    /// An override calls this one first.
    virtual void StartStep();
    /// Once a frame, while the step is current and not complete.
    virtual void UpdateStep() {}
    /// On completion, and also on a failure, a skip or the end of its group. An override calls this one last.
    virtual void EndStep();

    /// Reports success, once for each `Setup`. The next step starts inside this call, and so before the hub and
    /// `onStepComplete` hear of this one's completion.
    void CompleteStep();

protected:
    Engine::Ref<MissionDirector> director;

private:
    bool isComplete = false;
};

}  // namespace Vrell::LevelArchitecture::MissionSystem
