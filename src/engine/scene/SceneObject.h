#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace Engine {

struct Scene;

/// One bit for each of the 32 layers.
using LayerMask = std::uint32_t;
constexpr LayerMask kAllLayers = ~LayerMask{0};
constexpr LayerMask LayerBit(int layer) {
    return LayerMask{1} << layer;
}

/// Whether a search looks at inactive objects too.
enum class Inactive { Skip, Include };

/// A named node of a scene, with a transform and any number of components. Its scene owns it: keep a `Ref`, and use
/// plain pointers and references only within one frame.
class SceneObject final : public Object {
public:
    std::string name;
    std::string tag;
    int layer = 0;  ///< 0..31. A new child starts on its parent's.

    /// Without a parent, a new root of the active scene (or of the scene being built).
    static SceneObject& Create(std::string name, Transform* parent = nullptr);
    SceneObject& AddChild(std::string childName, const Vec3& localPosition = {}, const Quat& localRotation = {});

    Transform& GetTransform() const { return transform; }
    SceneObject* Parent() const { return transform.parent ? &transform.parent->owner : nullptr; }
    Scene& GetScene() const { return *transform.Root().owner.scene; }

    bool IsActiveSelf() const { return activeSelf; }
    bool IsActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    /// Destroys the object and its descendants at the end of the frame, or of the one `delay` game seconds later.
    void Destroy(float delay = 0);
    /// Runs the hooks and makes every `Ref` absent before it returns.
    void DestroyNow();
    /// Lets this object's whole hierarchy survive changes of scene.
    void KeepAcrossScenes();

    /// On an active object the creation and enable hooks run at once; `setFields` runs before them.
    template <class T>
    T& AddComponent(const std::function<void(T&)>& setFields = {}) {
        auto made = std::make_unique<T>();
        T& component = *made;
        static_cast<Component&>(component).template NoteOverriddenHooks<T>();
        Adopt(std::move(made));
        if (setFields) setFields(component);
        Awaken(component);
        return component;
    }

    /// The first component that is a `T`, which may be a base class or an interface.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// Throws `AbsentError` when there is none.
    template <class T>
    T& Require() const {
        T* component = GetComponent<T>();
        if (!component) ThrowMissing(typeid(T));
        return *component;
    }
    template <class T>
    T& GetOrAddComponent() {
        T* component = GetComponent<T>();
        return component ? *component : AddComponent<T>();
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }
    /// On this object and its descendants, depth first. Skipping the inactive passes over descendants that are
    /// switched off themselves, so it also serves while a hierarchy is being built.
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        Visit(inactive, [&](const SceneObject& object) { object.Collect(found); });
        return found;
    }
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        const auto found = GetComponentsInChildren<T>(inactive);
        return found.empty() ? nullptr : found.front();
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* GetComponentInParent() const {
        T* component = GetComponent<T>();
        return component || !Parent() ? component : Parent()->GetComponentInParent<T>();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Calls `visit` for this object and its descendants, depth first. It must not change the hierarchy.
    void Visit(Inactive inactive, const std::function<void(SceneObject&)>& visit) const;

    /// Offers a message to the `OnMessage` of every live component on this object. Nobody has to take it.
    void SendMessage(std::string_view message, Object* argument = nullptr);

private:
    friend class Transform;
    friend class World;

    explicit SceneObject(std::string objectName) : name(std::move(objectName)) {}
    void Adopt(std::unique_ptr<Component> component);
    static void Awaken(Component& component);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    mutable Transform transform{*this};
    std::vector<std::unique_ptr<Component>> components;
    Scene* scene = nullptr;  ///< Meaningful on a root.
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool underConstruction = false;
    bool dying = false;
};

/// The roots of all loaded scenes, oldest first.
std::vector<SceneObject*> RootObjects();

/// Searches all loaded scenes. Not for use in every frame.
template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<T*> found;
    for (const SceneObject* root : RootObjects()) {
        if (inactive == Inactive::Skip && !root->IsActiveInHierarchy()) continue;
        const auto below = root->GetComponentsInChildren<T>(inactive);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}
template <class T>
T* FindFirst(Inactive inactive = Inactive::Skip) {
    const auto found = FindAll<T>(inactive);
    return found.empty() ? nullptr : found.front();
}
/// The first active object of that name.
SceneObject* FindByName(std::string_view name);

/// Runs a builder. The objects that it creates stay inactive until the outermost builder has returned, so their
/// creation hooks find all fields set and all neighbours in place. If it throws, they are destroyed.
void Build(const std::function<void()>& builder);

template <class T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}

template <class T>
T& Component::Require() const {
    return owner->Require<T>();
}

}  // namespace Engine
