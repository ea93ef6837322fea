#pragma once

#include <functional>
#include <memory>

namespace Engine {

/// Runs `action` once, when the present run ends. Actions run in the reverse of the order in which they came.
void AtEndOfRun(std::function<void()> action);

/// Ends the run: destroys every service and empties every `StaticSignal`. `Runtime` calls it as it goes.
void EndRun();

/// The run's one `T`, made on first use. This is where state lives that would otherwise be a mutable static, so that
/// every test, and every level of a playtest, starts from nothing.
template <class T>
T& Service() {
    static T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = new T();
        AtEndOfRun([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

}  // namespace Engine
