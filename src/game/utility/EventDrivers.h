#pragma once

#include <string>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Vrell {

/// Passes an event on after a delay.
class DelayedEventPlay : public Engine::Component {
public:
    Engine::Signal<> toPlay;

    /// Each call raises `toPlay` once, that many game seconds later.
    void PlayEventDelay(float delayTime);
    /// Puts a text on the objective display.
    void showMsg(const std::string& msg);

private:
    void PlayNow() { toPlay.Raise(); }
};

/// Flags for the moments in a component's life.
enum class LifecyclePhase : int {
    None = 0,
    Created = 1,
    Enabled = 2,
    Started = 4,
    EveryFrame = 8,
    EveryPhysicsStep = 16,
    AfterEveryFrame = 32,
    Disabled = 64,
    Destroyed = 128,
    All = -1
};

constexpr LifecyclePhase operator|(LifecyclePhase a, LifecyclePhase b) {
    return static_cast<LifecyclePhase>(static_cast<int>(a) | static_cast<int>(b));
}

/// Raises an event at each chosen moment of its own life.
class LifecycleEventDriver : public Engine::Component {
public:
    LifecyclePhase activePhases = LifecyclePhase::None;
    Engine::Signal<> AwakeEvent;
    Engine::Signal<> EnableEvent;
    Engine::Signal<> StartEvent;
    Engine::Signal<> UpdateEvent;
    Engine::Signal<> FixedUpdateEvent;
    Engine::Signal<> LateUpdateEvent;
    Engine::Signal<> DisableEvent;  ///< Held back until the first frame has run.
    Engine::Signal<> DestroyEvent;

protected:
    void OnCreate() override { Raise(LifecyclePhase::Created, AwakeEvent); }
    void OnEnable() override { Raise(LifecyclePhase::Enabled, EnableEvent); }
    void OnFirstFrame() override;
    void OnFrame() override { Raise(LifecyclePhase::EveryFrame, UpdateEvent); }
    void OnPhysicsStep() override { Raise(LifecyclePhase::EveryPhysicsStep, FixedUpdateEvent); }
    void OnLateFrame() override { Raise(LifecyclePhase::AfterEveryFrame, LateUpdateEvent); }
    void OnDisable() override;
    void OnDestroy() override { Raise(LifecyclePhase::Destroyed, DestroyEvent); }

private:
    bool Has(LifecyclePhase flag) const { return (static_cast<int>(flag) & static_cast<int>(activePhases)) != 0; }
    void Raise(LifecyclePhase phase, const Engine::Signal<>& event) const;

    bool started = false;
};

}  // namespace Vrell
