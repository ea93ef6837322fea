#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Routine.h"

namespace Engine {

class Component;

struct RunningRoutine {
    Ref<Component> owner;
    Routine outermost;
    Routine::Handle innermost;  ///< The one that is waiting, at the end of the chain of awaited routines.
    Wait wait;
    double dueAt = 0;
    long waitFrame = 0;
    bool ended = false;
};

/// Keeps the running routines and the delayed calls. Game code reaches it through `Component`.
class Scheduler {
public:
    enum class Moment { Frame, PhysicsStep, EndOfFrame };

    RoutineHandle Start(Component& owner, Routine routine);
    void StopRoutines(const Component& owner);
    void ResumeRoutines(Moment moment);

    /// An `interval` of 0 calls once.
    void AddCall(Component& owner, std::string name, std::function<void()> action, float delay, float interval);
    /// An empty name stands for every call of the owner.
    void CancelCalls(const Component& owner, std::string_view name);
    bool HasCall(const Component& owner, std::string_view name) const;
    void RunDueCalls();

private:
    friend class SteppedRoutine;

    struct DelayedCall {
        Ref<Component> owner;  ///< Absent once the call has run or was cancelled.
        std::string name;
        std::function<void()> action;
        double dueAt;
        float interval;
    };

    static std::shared_ptr<RunningRoutine> Prepare(Routine routine);
    static bool IsDue(const RunningRoutine& routine, Moment moment);
    static bool AbandonOrphanedCalls(RunningRoutine& routine);
    static void Advance(RunningRoutine& routine);
    static void Resume(RunningRoutine& routine);

    std::vector<std::shared_ptr<RunningRoutine>> routines;
    std::vector<DelayedCall> calls;
};

}  // namespace Engine
