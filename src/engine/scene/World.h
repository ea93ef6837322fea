#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"

namespace Engine {

/// Holds every scene object and takes components through their lives. Internal to this folder.
class World {
public:
    Scene persistentScene;                  ///< Never unloaded.
    Scene defaultScene;                     ///< Stands in until the first scene is loaded.
    Scene* receivingScene = &defaultScene;  ///< Where new roots go.

    SceneObject& CreateObject(std::string name, Transform* parent);
    std::vector<SceneObject*> Roots() const;
    void Build(const std::function<void()>& builder);

    /// Brings a hierarchy in line with its active flags, running the hooks that this calls for.
    void UpdateActivity(SceneObject& object);
    static void CreateIfActive(Component& component);
    void UpdateLiveness(Component& component);

    void RunFirstFrames();
    void RunPhysicsStepHooks() { RunHooks(Component::kPhysicsStepHook, &Component::OnPhysicsStep); }
    void RunFrameHooks() { RunHooks(Component::kFrameHook, &Component::OnFrame); }
    void RunLateFrameHooks() { RunHooks(Component::kLateFrameHook, &Component::OnLateFrame); }

    /// How many calls the three passes above make between them.
    int HookVisits() const;

    void DestroyLater(SceneObject& object, float delay);
    void RemoveAtEndOfFrame(Component& component);
    void DestroyNow(const std::vector<SceneObject*>& tops);
    /// Carries out the destructions that are due and frees the memory of all that died in this frame.
    void FinishFrame();

    template <class Hook, class... Args>
    static void Call(Component& component, Hook hook, Args&... arguments) {
        try {
            (component.*hook)(arguments...);
        } catch (...) {
            Log::CaughtException(ClassName(typeid(component)) + " on '" + component.Name() + "'");
        }
    }
    template <class Hook, class... Args>
    static void CallLive(SceneObject& object, Hook hook, Args&... arguments) {
        // Components leave an object only between frames, so indices hold.
        for (std::size_t i = 0, count = object.components.size(); i < count; ++i) {
            if (object.components[i]->live) Call(*object.components[i], hook, arguments...);
        }
    }

private:
    /// The live components that override one hook. One that leaves is replaced by null until the next pass.
    struct HookList {
        std::vector<Component*> entries;
        bool changed = false;
    };
    struct Doomed {
        Ref<SceneObject> object;
        double dueAt;
    };

    static void MarkActivity(SceneObject& object, std::vector<Component*>& affected);
    void Settle(std::vector<Component*>& affected);
    void List(Component& component);
    void Unlist(Component& component);
    void RunHooks(Component::FrameHook which, void (Component::*hook)());
    void Retire(std::vector<Component*>& doomed);
    void RemoveNow(Component& component);

    std::vector<std::unique_ptr<SceneObject>> objects;  ///< Oldest first; the dead stay until the frame ends.
    std::array<HookList, Component::kFrameHookCount> hookLists;
    std::vector<Ref<Component>> awaitingFirstFrame;
    std::vector<SceneObject*> unfinished;  ///< Made by the builders that are running.
    int buildDepth = 0;
    std::vector<Doomed> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
    bool hasDeadObjects = false;
};

}  // namespace Engine
