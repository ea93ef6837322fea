/*
 * Runs coroutines and delayed calls on behalf of components. A routine runs at once to its first
 * wait; after that, each pass asks whether the wait is over at that moment and resumes the
 * innermost routine of the chain. Stopping and cancelling only mark an entry, and the end of a
 * pass removes the marked ones, so game code may start, stop or cancel while a pass walks the
 * lists. What a routine throws is logged, and the pass goes on.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Component.h"

namespace Engine {

RoutineHandle Scheduler::Start(Component& owner, Routine routine) {
    // Holds a shared pointer of its own, because the routine may start others as it runs and so
    // move the list.
    const auto running = routines.emplace_back(Prepare(std::move(routine)));
    running->owner = owner;
    AbandonOrphanedCalls(*running);
    if (!running->ended) Resume(*running);
    return RoutineHandle(running);
}

void Scheduler::StopRoutines(const Component& owner) {
    for (const auto& routine : routines) {
        if (routine->owner == &owner) routine->ended = true;
    }
}

void Scheduler::ResumeRoutines(Moment moment) {
    // Routines started on the way are appended, and wait for the next pass.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        if (routine.ended || !routine.owner) {
            routine.ended = true;
            continue;
        }
        bool due = AbandonOrphanedCalls(routine);
        try {
            // A cut chain is due without asking its wait, which belonged to the abandoned call. If
            // the condition throws, due is still false, so the routine is not resumed.
            due = !routine.ended && (due || IsDue(routine, moment));
        } catch (...) {
            Log::CaughtException("the condition of a routine's wait");
            routine.ended = true;
        }
        if (due) Resume(routine);
    }
    // Freeing a coroutine runs its destructors, which must find the list in order.
    const auto firstEnded = std::stable_partition(routines.begin(), routines.end(), [](auto& r) { return !r->ended; });
    const std::vector ended(std::make_move_iterator(firstEnded), std::make_move_iterator(routines.end()));
    routines.erase(firstEnded, routines.end());
}

std::shared_ptr<RunningRoutine> Scheduler::Prepare(Routine routine) {
    auto running = std::make_shared<RunningRoutine>();
    running->innermost = routine.handle;
    if (routine) routine.handle.promise().running = running.get();
    running->outermost = std::move(routine);
    return running;
}

bool Scheduler::IsDue(const RunningRoutine& routine, Moment moment) {
    const auto& clock = Service<Clock>();
    // With waitFrame 7, time and condition waits hold until frame 8 even if the time is already
    // reached, and the condition is not called before then.
    const bool laterFrame = moment == Moment::Frame && clock.frame > routine.waitFrame;
    switch (routine.wait.kind) {
        case Wait::Kind::GameTime: return laterFrame && Clock::Reached(clock.game, routine.dueAt);
        case Wait::Kind::RealTime: return laterFrame && Clock::Reached(clock.real, routine.dueAt);
        case Wait::Kind::Condition: return laterFrame && routine.wait.condition();
        case Wait::Kind::PhysicsStep: return moment == Moment::PhysicsStep;
        case Wait::Kind::EndOfFrame: return moment == Moment::EndOfFrame;
    }
    return false;
}

/// Cuts the chain of awaited routines above any whose object is gone. True when that leaves a caller to resume.
bool Scheduler::AbandonOrphanedCalls(RunningRoutine& routine) {
    bool cut = false;
    for (auto link = routine.innermost; link; link = link.promise().caller) {
        const Lifetime self = link.promise().self;
        if (self == Lifetime{} || self.IsAlive()) continue;
        // The walk goes on outwards, so the outermost lost link decides. If A awaits B, B awaits C
        // and B's object is gone, A becomes the innermost; if A's is gone, nothing is left and the
        // routine ends.
        routine.innermost = link.promise().caller;
        cut = true;
    }
    if (!routine.innermost) routine.ended = true;
    return cut && !routine.ended;
}

void Scheduler::Advance(RunningRoutine& routine) {
    routine.innermost.resume();
    if (!routine.outermost.handle.done()) return;
    // Set before await_resume, so that a routine whose exception comes out there counts as ended
    // too.
    routine.ended = true;
    routine.outermost.await_resume();
}

void Scheduler::Resume(RunningRoutine& routine) {
    const Component& owner = *routine.owner;
    // Taken beforehand, as the routine may destroy its owner and the log still needs the type.
    const std::type_info& ownerType = typeid(owner);
    try {
        Advance(routine);
    } catch (...) {
        Log::CaughtException("a routine of " + ClassName(ownerType));
    }
}

void Scheduler::AddCall(Component& owner, std::string name, std::function<void()> action, float delay, float interval) {
    calls.push_back({owner, std::move(name), std::move(action), Service<Clock>().game + delay, interval});
}

void Scheduler::CancelCalls(const Component& owner, std::string_view name) {
    for (DelayedCall& call : calls) {
        if (call.owner == &owner && (name.empty() || call.name == name)) call.owner = nullptr;
    }
}

bool Scheduler::HasCall(const Component& owner, std::string_view name) const {
    return std::ranges::any_of(calls, [&](const auto& call) { return call.owner == &owner && call.name == name; });
}

void Scheduler::RunDueCalls() {
    const double now = Service<Clock>().game;
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        if (!calls[i].owner || !Clock::Reached(now, calls[i].dueAt)) continue;
        const DelayedCall call = calls[i];  // A copy: the action may add calls and so move the list.
        if (call.interval > 0) {
            // Missed runs do not pile up: a call due at 1.0 with interval 0.5 moves to 1.5 when
            // now is 1.2, but to 3.0 when now is 3.0. This is set before the action runs, so the
            // action can still cancel its own repetition.
            calls[i].dueAt = std::max(call.dueAt + call.interval, now);
        } else {
            // Cleared before the action runs, so HasCall no longer counts this call inside it.
            calls[i].owner = nullptr;
        }
        Guarded(call.name, call.action);
    }
    std::erase_if(calls, [](const DelayedCall& call) { return !call.owner; });
}

}  // namespace Engine
