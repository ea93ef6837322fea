#pragma once

#include <array>
#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace Engine {

class Collider;
class SceneObject;
class Transform;
struct Collision;

/// A piece of behaviour or data on a `SceneObject`, which owns it. Override the hooks that you need; the frame loop
/// visits a component only for those. A constructor sets field defaults and nothing else: it has no object yet.
class Component : public Object {
public:
    /// Hide this in a subclass to run its hooks before (lower) or after (higher) those of other components.
    static constexpr int kExecutionOrder = 0;

    SceneObject& Owner() const { return *owner; }
    Transform& GetTransform() const;
    /// The name of the object.
    const std::string& Name() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled and on an active object: true from `OnEnable` to `OnDisable`.
    bool IsLive() const { return live; }

    /// Removes this component alone, at the end of the frame.
    void RemoveComponent();

    // Shorthands for the lookups of `SceneObject`, where they are defined.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T& Require() const;

    /// Runs the routine up to its first wait. It stops for good when this component is destroyed or its object is
    /// deactivated; on an inactive object it does not start, with a warning.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutines();

    /// Calls a method of this component after some seconds of game time, even if its object is inactive by then.
    template <class T>
    void CallLater(std::string name, void (T::*method)(), float seconds) {
        CallRepeating(std::move(name), method, seconds, 0);
    }
    template <class T>
    void CallRepeating(std::string name, void (T::*method)(), float firstAfter, float interval) {
        const auto action = [self = static_cast<T*>(this), method] { (self->*method)(); };
        AddCall(std::move(name), action, firstAfter, interval);
    }
    /// Without a name, cancels all of this component's calls.
    void CancelCalls(std::string_view name = {});
    bool HasPendingCall(std::string_view name) const;

protected:
    /// Once, when the object is first active, whether or not the component is enabled. Everything that becomes
    /// active together is created before any of it is enabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first of the three hooks below.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    /// Only if `OnCreate` ran. Everything that is destroyed together can still be reached from here.
    virtual void OnDestroy() {}

    virtual void OnApplicationPaused(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// See `SceneObject::SendMessage`.
    virtual void OnMessage(std::string_view /*name*/, Object* /*argument*/) {}

    /// A trigger began or ceased to overlap another collider. Both sides hear it, on the collider's object and on
    /// its rigid body's.
    virtual void OnColliderEntered(Collider& /*other*/) {}
    virtual void OnColliderExited(Collider& /*other*/) {}
    /// Two solid colliders began or ceased to touch.
    virtual void OnCollisionBegan(const Collision& /*collision*/) {}
    virtual void OnCollisionEnded(const Collision& /*collision*/) {}

private:
    friend class SceneObject;
    friend class World;
    friend class Runtime;
    friend struct ContactHooks;

    enum FrameHook { kPhysicsStepHook, kFrameHook, kLateFrameHook, kFrameHookCount };
    static constexpr int kUnlisted = -1;

    /// A hook that `T` does not override is still a member of this class, and accessible here.
    template <class T>
    void NoteOverriddenHooks() {
        using Inherited = void (Component::*)();
        executionOrder = T::kExecutionOrder;
        overrides[kPhysicsStepHook] = !requires {
            requires std::same_as<decltype(&T::OnPhysicsStep), Inherited>;
        };
        overrides[kFrameHook] = !requires {
            requires std::same_as<decltype(&T::OnFrame), Inherited>;
        };
        overrides[kLateFrameHook] = !requires {
            requires std::same_as<decltype(&T::OnLateFrame), Inherited>;
        };
        firstFrameDue = !requires {
            requires std::same_as<decltype(&T::OnFirstFrame), Inherited>;
        };
    }

    void AddCall(std::string name, std::function<void()> action, float delay, float interval);

    SceneObject* owner = nullptr;
    int executionOrder = 0;
    std::array<int, kFrameHookCount> listIndex{kUnlisted, kUnlisted, kUnlisted};
    std::array<bool, kFrameHookCount> overrides{};
    bool firstFrameDue = false;
    bool enabled = true;
    bool created = false;
    bool live = false;
    bool dying = false;
    bool hasStartedRoutines = false;
};

/// How physics reaches the contact hooks: each call goes to every live component of the object.
struct ContactHooks {
    static void ColliderEntered(SceneObject& object, Collider& other);
    static void ColliderExited(SceneObject& object, Collider& other);
    static void CollisionBegan(SceneObject& object, const Collision& collision);
    static void CollisionEnded(SceneObject& object, const Collision& collision);
};

}  // namespace Engine
