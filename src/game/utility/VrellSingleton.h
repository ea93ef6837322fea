#pragma once

#include "engine/scene/SceneObject.h"
#include "game/utility/FirstInstance.h"

namespace Vrell::Utils {

/// Base of a component `T` of which the game wants exactly one, reachable from anywhere.
template <class T>
class VrellSingleton : public Engine::Component {
public:
    bool AutomaticallyUnparentOnAwake = true;  ///< Leave the parent on creation, keeping the world placement.
    bool IsPersistent = true;                  ///< Survive changes of scene.

    /// The registered instance, else an active one in the loaded scenes, else a new one.
    static T* Instance() {
        if (!instance) instance = Engine::FindFirst<T>();
        if (!instance) {
            instance = Engine::SceneObject::Create(Engine::ClassName(typeid(T)) + "_AutoCreated").AddComponent<T>();
            // Inside a builder its creation hook comes later, and would take it for one that was found in a scene.
            if (instance->IsPersistent) instance->Owner().KeepAcrossScenes();
        }
        return instance;
    }

    /// These two never search or create.
    static bool HasInstance() { return instance; }
    static T* Current() { return instance; }

protected:
    void OnCreate() override { InitializeSingleton(); }

    virtual void InitializeSingleton() {
        if (AutomaticallyUnparentOnAwake) GetTransform().SetParent(nullptr);
        // An instance that `Instance` found before its creation is registered already, and stays with its scene.
        const bool vacant = !instance;
        if (ClaimInstance(instance, static_cast<T&>(*this)) && vacant && IsPersistent) Owner().KeepAcrossScenes();
    }

private:
    static inline Engine::Ref<T> instance;
};

}  // namespace Vrell::Utils
