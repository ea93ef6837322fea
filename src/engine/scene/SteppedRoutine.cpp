/*
 * Lets a holder drive one coroutine by hand with the scheduler's own steps, without queueing it or
 * checking its wait.
 */
#include "engine/scene/SteppedRoutine.h"

#include "engine/scene/Scheduler.h"

namespace Engine {

SteppedRoutine::SteppedRoutine(Routine routine) : running(Scheduler::Prepare(std::move(routine))) {}

bool SteppedRoutine::Advance() {
    Scheduler::AbandonOrphanedCalls(*running);
    if (!running->ended) Scheduler::Advance(*running);
    return !running->ended;
}

}  // namespace Engine
