/*
 * Keeps the stack of actions that end a run, and empties the static signals only after the last of
 * them.
 */
#include "engine/core/Service.h"

#include <vector>

#include "engine/core/Signal.h"

namespace Engine {
namespace {

std::vector<std::function<void()>>& EndActions() {
    static auto* actions = new std::vector<std::function<void()>>;
    return *actions;
}

}  // namespace

void AtEndOfRun(std::function<void()> action) {
    EndActions().push_back(std::move(action));
}

void EndRun() {
    auto& actions = EndActions();
    while (!actions.empty()) {
        // Taken off the list before it runs, so an action may add others.
        const auto action = std::move(actions.back());
        actions.pop_back();
        action();
    }
    SignalBase::EmptyStaticSignals();
}

}  // namespace Engine
