#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"

namespace Engine {

struct RunningRoutine;

/// A coroutine that the frame loop resumes. It does nothing until it is given to `Component::StartRoutine` or awaited
/// by another routine; a default-made one is "no routine", and awaiting that goes straight on.
///
/// A routine that is a method of an `Object` ends when that object is destroyed, so `this` is always valid after a
/// wait; a routine that was awaiting it goes on. Take parameters by value, and never write a routine as a lambda
/// that captures.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle finished) noexcept;
        };

        promise_type() = default;
        template <class First, class... Rest>
        explicit promise_type([[maybe_unused]] First&& first, Rest&&...) {
            // Twice, because g++ 12 passes a method's object as a reference to a reference.
            using Plain = std::remove_cvref_t<std::remove_cvref_t<First>>;
            if constexpr (std::is_base_of_v<Object, Plain>) self = first.Life();
        }

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        Lifetime self;
        RunningRoutine* running = nullptr;
        Handle caller;
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(handle); }

    bool await_ready() const noexcept { return !handle || handle.done(); }
    std::coroutine_handle<> await_suspend(Handle caller) noexcept;
    void await_resume() const;

private:
    friend class Scheduler;
    explicit Routine(Handle coroutine) : handle(coroutine) {}

    Handle handle;
};

/// What a routine is waiting for. The functions below make one: `co_await Seconds(2);`.
class [[nodiscard]] Wait {
public:
    enum class Kind { GameTime, RealTime, Condition, PhysicsStep, EndOfFrame };

    explicit Wait(Kind what = Kind::RealTime, float duration = 0) : kind(what), seconds(duration) {}
    explicit Wait(std::function<bool()> isOver) : kind(Kind::Condition), condition(std::move(isOver)) {}

    bool await_ready() const { return kind == Kind::Condition && condition(); }
    void await_suspend(Routine::Handle waiting) const;
    void await_resume() const noexcept {}

private:
    friend class Scheduler;

    Kind kind;
    float seconds = 0;
    std::function<bool()> condition;
};

// A wait for time never ends in the frame that began it.
Wait NextFrame();
Wait Seconds(float gameSeconds);
Wait RealSeconds(float realSeconds);
/// Ends after the next physics step and its contacts.
Wait NextPhysicsStep();
/// Ends after the frame is drawn.
Wait EndOfFrame();
/// Tests the condition at once and then every frame. g++ 12 destroys a lambda written inside a `co_await` expression
/// twice, so when it owns a string or a shared pointer, name the wait first.
Wait Until(std::function<bool()> condition);

/// Names a started routine. It may outlive it.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> started) : running(std::move(started)) {}

    bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait and ends there.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> running;
};

}  // namespace Engine
