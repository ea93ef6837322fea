/*
 * Creates, changes and searches scene objects. Lifetime and activity are left to the `World`
 * service, while walks through the hierarchy follow the transforms here. `AddComponent` relies on
 * the order `Adopt`, `setFields`, `Awaken`: the owner is known when fields are set, and the fields
 * are set when hooks run.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Service.h"
#include "engine/scene/World.h"

namespace Engine {

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    return Service<World>().CreateObject(std::move(name), parent);
}

SceneObject& SceneObject::AddChild(std::string childName, const Vec3& localPosition, const Quat& localRotation) {
    SceneObject& child = Create(std::move(childName), &transform);
    child.transform.SetLocalPosition(localPosition);
    child.transform.SetLocalRotation(localRotation);
    return child;
}

void SceneObject::SetActive(bool active) {
    // Only a change of the object's own switch makes the world update activity.
    if (std::exchange(activeSelf, active) != active) Service<World>().UpdateActivity(*this);
}

void SceneObject::Destroy(float delay) {
    Service<World>().DestroyLater(*this, delay);
}

void SceneObject::DestroyNow() {
    Service<World>().DestroyNow({this});
}

void SceneObject::KeepAcrossScenes() {
    // A scene pointer counts only on a root, so calling this on a child keeps the whole hierarchy.
    transform.Root().owner.scene = &Service<World>().persistentScene;
}

void SceneObject::Visit(Inactive inactive, const std::function<void(SceneObject&)>& visit) const {
    // The starting object is visited even if inactive. Below it, a child that is switched off
    // hides its whole subtree from a `Skip` visit.
    visit(transform.owner);
    for (const Transform* child : transform.children) {
        if (inactive == Inactive::Include || child->owner.activeSelf) child->owner.Visit(inactive, visit);
    }
}

void SceneObject::SendMessage(std::string_view message, Object* argument) {
    World::CallLive(*this, &Component::OnMessage, message, argument);
}

void SceneObject::Adopt(std::unique_ptr<Component> component) {
    // Throwing here also frees the component, which is still held by the parameter.
    if (dying) throw AbsentError("cannot add a component to '" + name + "', which is being destroyed");
    component->owner = this;
    components.push_back(std::move(component));
}

void SceneObject::Awaken(Component& component) {
    // Creation precedes the liveness update, so that `OnCreate` comes before `OnEnable`.
    World::CreateIfActive(component);
    Service<World>().UpdateLiveness(component);
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw AbsentError("'" + name + "' has no " + ClassName(type));
}

std::vector<SceneObject*> RootObjects() {
    return Service<World>().Roots();
}

SceneObject* FindByName(std::string_view name) {
    SceneObject* found = nullptr;
    for (const SceneObject* root : RootObjects()) {
        // Tested here because `Visit` does not check the object it starts from.
        if (!root->IsActiveInHierarchy()) continue;
        root->Visit(Inactive::Skip, [&](SceneObject& object) {
            // `Visit` cannot be stopped early, so `!found` keeps the first match in depth-first
            // order.
            if (!found && object.name == name) found = &object;
        });
        if (found) break;
    }
    return found;
}

void Build(const std::function<void()>& builder) {
    Service<World>().Build(builder);
}

}  // namespace Engine
