#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/core/Signal.h"

namespace Engine {

/// Why a request to a service failed; nothing when it did not.
using Failure = std::optional<std::string>;

/// Carries work from any thread to the start of the next frame, in the order in which it came.
class Mailbox {
public:
    /// The present run's. Only the main thread may ask; the copy then serves anywhere, and outlives the run harmlessly.
    static Mailbox OfThisRun();

    void Post(std::function<void()> work) const;

private:
    struct Queue;
    std::weak_ptr<Queue> queue;
};

/// How a service answers. The asker makes one; the provider calls it at once, later, from another thread or never.
/// Whichever it does, the handler runs on the main thread at the start of a frame, and not at all once its target has
/// been destroyed. A default-made one does nothing.
template <class... Args>
class Reply {
public:
    using Handler = std::function<void(const Args&...)>;

    Reply() = default;
    Reply(const Object* target, Handler onAnswer) : Reply(Guard(target->Life(), std::move(onAnswer))) {}
    /// For a handler that has no target to lapse with.
    explicit Reply(Handler onAnswer) : mailbox(Mailbox::OfThisRun()), handler(std::move(onAnswer)) {}

    void operator()(const Args&... answer) const {
        if (handler) mailbox.Post([call = handler, answer...] { call(answer...); });
    }

private:
    static Handler Guard(Lifetime life, Handler onAnswer) {
        return [life, call = std::move(onAnswer)](const Args&... answer) {
            if (life.IsAlive()) call(answer...);
        };
    }

    Mailbox mailbox;
    Handler handler;
};

/// An event of a service: the provider calls `send` as it would a `Reply`, and listeners hear it on the main thread.
template <class... Args>
class ServiceSignal : public Signal<Args...>, public Object {
public:
    const Reply<Args...> send{this, [this](const Args&... arguments) { this->Raise(arguments...); }};
};

}  // namespace Engine
