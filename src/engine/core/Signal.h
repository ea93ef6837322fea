#pragma once

#include <array>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

/// The part of `Signal` that does not depend on its arguments.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase& other) : listeners(other.listeners.load()) {}
    SignalBase& operator=(const SignalBase& other);
    ~SignalBase() = default;

    /// Removes every subscription of `target`. Wired listeners stay.
    void UnsubscribeAll(const Object* target);
    /// Removes every subscription. Wired listeners stay.
    void ClearSubscribers();
    bool HasListeners() const;

    static void EmptyStaticSignals();

protected:
    struct Identity {
        const void* target = nullptr;
        Lifetime life;                     ///< Unset for a target that is not an `Object`.
        std::array<char, 16> method = {};  ///< The bytes of the function or member pointer; zero for a lambda.

        bool operator==(const Identity&) const = default;
        bool HasLapsed() const { return life != Lifetime{} && !life.IsAlive(); }
    };
    using Call = std::function<void(const void* arguments)>;

    template <class T, class Handler>
    static Identity Identify(T* target, const Handler& handler) {
        Identity identity{target};
        if constexpr (std::is_base_of_v<Object, T>) identity = {static_cast<const Object*>(target), target->Life()};
        if constexpr (std::is_member_pointer_v<Handler> || std::is_pointer_v<Handler>) {
            static_assert(sizeof handler <= sizeof identity.method);
            std::memcpy(identity.method.data(), static_cast<const void*>(&handler), sizeof handler);
        }
        return identity;
    }

    void Add(const Identity& identity, Call call, bool wired);
    void Remove(const Identity& identity);
    void CallAll(const void* arguments) const;
    void EmptyAtEndOfEveryRun();

private:
    struct Listener {
        Identity identity;
        std::shared_ptr<const Call> call;
        bool wired;
    };
    using List = std::vector<Listener>;

    void Edit(const std::function<void(List&)>& change);

    /// Never changed in place, so a raise can walk the list it found while listeners come and go.
    std::atomic<std::shared_ptr<const List>> listeners;
};

/// A list of listeners, called in order by `Raise`: first the wired ones, then the subscribers.
///
/// A handler is a method of its target or a lambda, and takes either all the signal's arguments or none. A listener
/// whose target is an `Object` lapses with it. A change made during a raise counts from the next raise, and an
/// exception from a listener ends the raise and reaches its caller. Raising allocates nothing.
template <class... Args>
class Signal : public SignalBase {
public:
    template <class T, class Handler>
    void Subscribe(T* target, Handler handler) {
        Add(Identify(target, handler), Bind(target, handler), false);
    }
    template <class Handler>
    void Subscribe(Handler handler) {
        Subscribe(kNoTarget, handler);
    }

    /// Removes the latest subscription of this pair. Lambdas have no identity: use `UnsubscribeAll` for those.
    template <class T, class Method>
    requires std::is_member_pointer_v<Method>
    void Unsubscribe(T* target, Method method) { Remove(Identify(target, method)); }
    template <class Function>
    void Unsubscribe(Function* function) {
        Remove(Identify(kNoTarget, function));
    }

    /// Adds a listener on behalf of the content that builds a scene. Game code cannot remove it.
    template <class T, class Handler>
    void Wire(T* target, Handler handler) {
        Add(Identify(target, handler), Bind(target, handler), true);
    }
    template <class Handler>
    void Wire(Handler handler) {
        Wire(kNoTarget, handler);
    }

    void Raise(const std::remove_reference_t<Args>&... arguments) const {
        const Arguments packed(arguments...);
        CallAll(&packed);
    }

private:
    using Arguments = std::tuple<const std::remove_reference_t<Args>&...>;
    static constexpr const char* kNoTarget = nullptr;

    template <class T, class Handler>
    static Call Bind([[maybe_unused]] T* target, Handler handler) {
        return [=]([[maybe_unused]] const void* packed) mutable {
            if constexpr (std::is_member_pointer_v<Handler> && std::is_invocable_v<Handler, T*>) {
                (target->*handler)();
            } else if constexpr (std::is_member_pointer_v<Handler>) {
                std::apply([&](auto&... arguments) { (target->*handler)(arguments...); },
                           *static_cast<const Arguments*>(packed));
            } else if constexpr (std::is_invocable_v<Handler&>) {
                handler();
            } else {
                std::apply(handler, *static_cast<const Arguments*>(packed));
            }
        };
    }
};

/// A signal with static storage. It loses its listeners when a run ends.
template <class... Args>
class StaticSignal : public Signal<Args...> {
public:
    StaticSignal() { this->EmptyAtEndOfEveryRun(); }
};

}  // namespace Engine
