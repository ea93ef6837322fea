/*
 * Stores listeners as an immutable shared list that is replaced whole on every change. Adding and
 * removing go through Edit, which copies the list, drops lapsed listeners and swaps in the result,
 * while CallAll walks the snapshot it loaded.
 */
#include "engine/core/Signal.h"

#include <algorithm>

namespace Engine {
namespace {

std::vector<SignalBase*>& StaticSignals() {
    // Local to the function, so that it exists whenever a static signal in another file registers
    // during start-up.
    static std::vector<SignalBase*> signals;
    return signals;
}

}  // namespace

SignalBase& SignalBase::operator=(const SignalBase& other) {
    if (this != &other) listeners = other.listeners.load();
    return *this;
}

void SignalBase::UnsubscribeAll(const Object* target) {
    Edit([&](List& list) {
        std::erase_if(list, [&](const Listener& each) { return !each.wired && each.identity.target == target; });
    });
}

void SignalBase::ClearSubscribers() {
    Edit([](List& list) { std::erase_if(list, [](const Listener& each) { return !each.wired; }); });
}

bool SignalBase::HasListeners() const {
    const auto list = listeners.load();
    return list && std::ranges::any_of(*list, [](const Listener& each) { return !each.identity.HasLapsed(); });
}

void SignalBase::EmptyStaticSignals() {
    for (SignalBase* signal : StaticSignals()) signal->listeners.store({});
}

void SignalBase::Add(const Identity& identity, Call call, bool wired) {
    const Listener listener{identity, std::make_shared<const Call>(std::move(call)), wired};
    Edit([&](List& list) {
        // Wired listeners go in ahead of the first subscriber: with wired A and subscriber B,
        // wiring C gives A, C, B.
        list.insert(wired ? std::ranges::find(list, false, &Listener::wired) : list.end(), listener);
    });
}

void SignalBase::Remove(const Identity& identity) {
    Edit([&](List& list) {
        const auto latest = std::find_if(
            list.rbegin(), list.rend(), [&](const Listener& each) { return !each.wired && each.identity == identity; });
        // The base of a reverse iterator lies one element further on, hence the step before
        // converting.
        if (latest != list.rend()) list.erase(std::next(latest).base());
    });
}

void SignalBase::CallAll(const void* arguments) const {
    const auto snapshot = listeners.load();
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) {
        // Checked just before each call, because an earlier listener may have destroyed this one's
        // target.
        if (!listener.identity.HasLapsed()) (*listener.call)(arguments);
    }
}

void SignalBase::EmptyAtEndOfEveryRun() {
    StaticSignals().push_back(this);
}

void SignalBase::Edit(const std::function<void(List&)>& change) {
    auto current = listeners.load();
    std::shared_ptr<const List> next;
    // A failed exchange reloads current and starts over, so change can run more than once and must
    // work only on the list it is given.
    do {
        List list = current ? *current : List{};
        std::erase_if(list, [](const Listener& each) { return each.identity.HasLapsed(); });
        change(list);
        next = list.empty() ? nullptr : std::make_shared<const List>(std::move(list));
    } while (!listeners.compare_exchange_weak(current, next));
}

}  // namespace Engine
