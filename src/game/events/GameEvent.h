#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Signal.h"

namespace Engine {
class SceneObject;
}

namespace Vrell {

class IGameEventListener {
public:
    virtual ~IGameEventListener() = default;

    virtual void OnEventRaised() = 0;
    virtual void RegisterSelf() = 0;
    virtual void UnRegisterSelf() = 0;
};

/// An event that is an asset: content hands the same one to whatever raises it and whatever hears it.
class GameEvent : public Engine::Asset {
public:
    /// Calls the listeners from the newest to the oldest. One that is registered meanwhile waits for the next raise;
    /// one that is unregistered before its turn is not called.
    virtual void Raise();

    /// The listener must unregister before it is destroyed. Registered twice, it is called twice.
    void RegisterListener(IGameEventListener* listener);
    /// Removes its oldest registration, if it has any.
    void UnregisterListener(IGameEventListener* listener);
    bool HasListener(const IGameEventListener* listener) const;

private:
    std::vector<IGameEventListener*> listeners;
};

/// Events that carry a value for content to fill in.
class GameEventVInt : public GameEvent {
public:
    int toAssign = 0;
};
class GameEventVObject : public GameEvent {
public:
    Engine::Ref<Engine::SceneObject> toAssign;
};

/// The member through which a listener component hears its event.
class GameEventListener final : public IGameEventListener {
public:
    using OnEventRaise = Engine::Signal<>;

    std::shared_ptr<GameEvent> Event;  ///< Not to be changed while registered.
    OnEventRaise eventRaise;

    ~GameEventListener() override;

    void OnEventRaised() override { eventRaise.Raise(); }
    /// Throws `AbsentError` without an event.
    void RegisterSelf() override;
    void UnRegisterSelf() override;
};

/// Binds an event to a callback, for code that wants no listener component. Do not move it while it is registered.
class CodedGameEventListener final : public IGameEventListener {
public:
    std::shared_ptr<GameEvent> event;  ///< Not to be changed while registered.

    CodedGameEventListener() = default;
    explicit CodedGameEventListener(std::shared_ptr<GameEvent> heard) : event(std::move(heard)) {}
    ~CodedGameEventListener() override;

    const std::shared_ptr<GameEvent>& GetGameEvent() const { return event; }
    const std::shared_ptr<GameEvent>& Value() const { return event; }
    void SetValue(std::shared_ptr<GameEvent> heard) { event = std::move(heard); }

    void OnEventRaised() override;
    /// Does nothing without an event.
    void RegisterSelf(std::function<void()> response);
    /// Keeps the response it has. Throws `AbsentError` without an event.
    void RegisterSelf() override;
    /// Also forgets the response.
    void UnRegisterSelf() override;

private:
    std::function<void()> onResponse;
};

}  // namespace Vrell
