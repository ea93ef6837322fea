/*
 * Connects a component to the services that act for it: `World` for liveness, removal and contact
 * hooks, `Scheduler` for routines and delayed calls. The component itself keeps little more than
 * flags.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace Engine {

Transform& Component::GetTransform() const {
    return owner->GetTransform();
}

const std::string& Component::Name() const {
    return owner->name;
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Without an owner, as in a constructor, only the flag is stored; `SceneObject::Awaken` calls
    // `UpdateLiveness` once the component has been adopted.
    if (owner) Service<World>().UpdateLiveness(*this);
}

void Component::RemoveComponent() {
    Service<World>().RemoveAtEndOfFrame(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!routine) return {};
    // Only the object's activity and the component's life count here, so a disabled component can
    // still start routines.
    if (!owner->IsActiveInHierarchy() || !Life().IsAlive()) {
        Log::Warning("{}: a routine cannot start on the inactive object '{}'.", ClassName(typeid(*this)), Name());
        return {};
    }
    // Set before `Start`, which already runs the routine up to its first wait: a `StopRoutines`
    // call from in there would otherwise find the flag false and do nothing.
    hasStartedRoutines = true;
    return Service<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopRoutines() {
    // Clearing the flag spares the scheduler a search when nothing was started since the last
    // stop.
    if (std::exchange(hasStartedRoutines, false)) Service<Scheduler>().StopRoutines(*this);
}

void Component::CancelCalls(std::string_view name) {
    Service<Scheduler>().CancelCalls(*this, name);
}

bool Component::HasPendingCall(std::string_view name) const {
    return Service<Scheduler>().HasCall(*this, name);
}

void Component::AddCall(std::string name, std::function<void()> action, float delay, float interval) {
    Service<Scheduler>().AddCall(*this, std::move(name), std::move(action), delay, interval);
}

void ContactHooks::ColliderEntered(SceneObject& object, Collider& other) {
    World::CallLive(object, &Component::OnColliderEntered, other);
}

void ContactHooks::ColliderExited(SceneObject& object, Collider& other) {
    World::CallLive(object, &Component::OnColliderExited, other);
}

void ContactHooks::CollisionBegan(SceneObject& object, const Collision& collision) {
    World::CallLive(object, &Component::OnCollisionBegan, collision);
}

void ContactHooks::CollisionEnded(SceneObject& object, const Collision& collision) {
    World::CallLive(object, &Component::OnCollisionEnded, collision);
}

}  // namespace Engine
