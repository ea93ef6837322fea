/*
 * Lets routines await each other and record what they wait for. Nested routines share one
 * `RunningRoutine`, whose `innermost` is the coroutine to resume: awaiting moves it inwards,
 * finishing moves it back to the caller.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Service.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scheduler.h"

namespace Engine {

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Handle finished) noexcept {
    const promise_type& promise = finished.promise();
    // The outermost routine has no caller, so control returns to whoever resumed it.
    if (!promise.caller) return std::noop_coroutine();
    return promise.running->innermost = promise.caller;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // The old coroutine passes to `other` and is destroyed along with it.
    std::swap(handle, other.handle);
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle caller) noexcept {
    promise_type& promise = handle.promise();
    // When the routine's object is already destroyed, its body never starts and the caller goes
    // straight on.
    if (promise.self != Lifetime{} && !promise.self.IsAlive()) return caller;
    promise.caller = caller;
    promise.running = caller.promise().running;
    return promise.running->innermost = handle;
}

void Routine::await_resume() const {
    if (handle && handle.promise().failure) std::rethrow_exception(handle.promise().failure);
}

void Wait::await_suspend(Routine::Handle waiting) const {
    const auto& clock = Service<Clock>();
    RunningRoutine& running = *waiting.promise().running;
    running.wait = *this;
    running.waitFrame = clock.frame;
    // At game time 10.5, `Seconds(2)` is due at 12.5.
    running.dueAt = (kind == Kind::GameTime ? clock.game : clock.real) + seconds;
}

Wait NextFrame() {
    // Due at once by the clock, so it is the recorded `waitFrame` that holds it until the next
    // frame.
    return RealSeconds(0);
}

Wait Seconds(float gameSeconds) {
    return Wait(Wait::Kind::GameTime, gameSeconds);
}

Wait RealSeconds(float realSeconds) {
    return Wait(Wait::Kind::RealTime, realSeconds);
}

Wait NextPhysicsStep() {
    return Wait(Wait::Kind::PhysicsStep);
}

Wait EndOfFrame() {
    return Wait(Wait::Kind::EndOfFrame);
}

Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

bool RoutineHandle::IsRunning() const {
    const auto routine = running.lock();
    return routine && !routine->ended;
}

void RoutineHandle::Stop() const {
    // Only marks the routine, so one that is executing can stop itself without destroying its own
    // coroutine.
    if (const auto routine = running.lock()) routine->ended = true;
}

}  // namespace Engine
