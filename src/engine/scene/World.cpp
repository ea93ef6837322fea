/*
 * Owns the scene objects and decides when their components' hooks run. A change of activity is
 * first marked through the whole subtree and then settled, so hooks see a hierarchy whose flags
 * are already up to date. Live components stand in one list per frame hook, which the passes walk
 * by index; leaving puts null in the slot, and a later pass closes the gap. Destroyed objects are
 * marked, told and cut loose at once, but their memory stays until `FinishFrame`, which keeps raw
 * pointers to them usable during the frame.
 */
#include "engine/scene/World.h"

#include <algorithm>

#include "engine/core/Service.h"
#include "engine/scene/Clock.h"

namespace Engine {

SceneObject& World::CreateObject(std::string name, Transform* parent) {
    if (parent && parent->owner.dying) throw AbsentError("the parent of '" + name + "' is being destroyed");
    SceneObject& object = *objects.emplace_back(new SceneObject(std::move(name)));
    object.scene = receivingScene;
    object.transform.Link(parent);
    object.layer = parent ? parent->owner.layer : 0;
    object.underConstruction = buildDepth > 0;
    // An object under construction stays inactive until `Build` ends. Otherwise the flag can be
    // set directly, as a new object has no components to tell.
    if (object.underConstruction) {
        unfinished.push_back(&object);
    } else {
        object.activeInHierarchy = !parent || parent->owner.activeInHierarchy;
    }
    return object;
}

std::vector<SceneObject*> World::Roots() const {
    std::vector<SceneObject*> roots;
    for (const auto& object : objects) {
        // A destroyed object stays in `objects` until the frame ends and may have been unlinked
        // from its parent, so without the second test it would pass for a root.
        if (!object->transform.parent && object->Life().IsAlive()) roots.push_back(object.get());
    }
    return roots;
}

void World::Build(const std::function<void()>& builder) {
    // Builders can nest, so a count marks where this one's objects begin. If an outer builder has
    // made two, the inner one starts at 2, and its failure destroys the objects from index 2 on
    // and spares the first two.
    const auto firstOwn = static_cast<std::ptrdiff_t>(unfinished.size());
    ++buildDepth;
    try {
        builder();
    } catch (...) {
        --buildDepth;
        const std::vector own(unfinished.begin() + firstOwn, unfinished.end());
        unfinished.resize(firstOwn);
        DestroyNow(own);
        throw;
    }
    // A nested build leaves its objects in `unfinished`; the outermost one activates them
    // together.
    if (--buildDepth > 0) return;

    // Emptied before the hooks run, because a hook may start a build of its own.
    const auto finished = std::exchange(unfinished, {});
    for (SceneObject* object : finished) object->underConstruction = false;
    std::vector<Component*> affected;
    // An object already activated through its parent returns early here, so its components are
    // gathered once.
    for (SceneObject* object : finished) MarkActivity(*object, affected);
    Settle(affected);
}

void World::UpdateActivity(SceneObject& object) {
    std::vector<Component*> affected;
    MarkActivity(object, affected);
    Settle(affected);
}

void World::MarkActivity(SceneObject& object, std::vector<Component*>& affected) {
    const SceneObject* parent = object.Parent();
    const bool active =
        object.activeSelf && !object.underConstruction && !object.dying && (!parent || parent->activeInHierarchy);
    // Descendants depend on this flag and their own, so if it has not changed, the subtree needs
    // no visit.
    if (std::exchange(object.activeInHierarchy, active) == active) return;
    for (const auto& component : object.components) {
        if (!active) component->StopRoutines();
        affected.push_back(component.get());
    }
    for (Transform* child : object.transform.children) MarkActivity(child->owner, affected);
}

void World::Settle(std::vector<Component*>& affected) {
    // Stable, so components of equal order keep the order of the walk, with a parent's before its
    // children's.
    std::ranges::stable_sort(affected, {}, &Component::executionOrder);
    // Two loops, so that `OnCreate` has run throughout the group before the first `OnEnable`. A
    // component destroyed by an earlier hook is passed over because it is dying.
    for (Component* component : affected) CreateIfActive(*component);
    for (Component* component : affected) UpdateLiveness(*component);
}

void World::CreateIfActive(Component& component) {
    if (component.created || component.dying || !component.owner->activeInHierarchy) return;
    // Set before the call, so a hook that changes activity cannot cause a second `OnCreate`. One
    // that throws still counts as created.
    component.created = true;
    Call(component, &Component::OnCreate);
}

void World::UpdateLiveness(Component& component) {
    const bool live = component.created && component.enabled && !component.dying && component.owner->activeInHierarchy;
    if (std::exchange(component.live, live) == live) return;
    if (!live) {
        Unlist(component);
    } else if (component.firstFrameDue) {
        awaitingFirstFrame.emplace_back(component);
    } else {
        List(component);
    }
    Call(component, live ? &Component::OnEnable : &Component::OnDisable);
}

void World::List(Component& component) {
    for (int hook = 0; hook < Component::kFrameHookCount; ++hook) {
        if (!component.overrides[hook] || component.listIndex[hook] != Component::kUnlisted) continue;
        component.listIndex[hook] = static_cast<int>(hookLists[hook].entries.size());
        hookLists[hook].entries.push_back(&component);
        hookLists[hook].changed = true;
    }
}

void World::Unlist(Component& component) {
    for (int hook = 0; hook < Component::kFrameHookCount; ++hook) {
        const int index = std::exchange(component.listIndex[hook], Component::kUnlisted);
        if (index == Component::kUnlisted) continue;
        // A pass may be walking this list, and erasing would shift the entries that other
        // components' indices point to.
        hookLists[hook].entries[index] = nullptr;
        hookLists[hook].changed = true;
    }
}

void World::RunFirstFrames() {
    // A first-frame hook may bring further components to life; they get their turn before the pass
    // begins.
    while (!awaitingFirstFrame.empty()) {
        auto batch = std::exchange(awaitingFirstFrame, {});
        // Must come before the sort, which dereferences each entry.
        std::erase(batch, nullptr);
        std::ranges::stable_sort(batch, {}, [](const Ref<Component>& each) { return each->executionOrder; });
        for (Component* component : batch) {
            // An earlier hook in the batch may have disabled this one; it then keeps
            // `firstFrameDue` and queues again when it goes live. One queued twice runs once, as
            // the flag is cleared on the first visit.
            if (!component || !component->live || !std::exchange(component->firstFrameDue, false)) continue;
            List(*component);
            Call(*component, &Component::OnFirstFrame);
        }
    }
}

void World::RunHooks(Component::FrameHook which, void (Component::*hook)()) {
    RunFirstFrames();
    auto& entries = hookLists[which].entries;
    if (std::exchange(hookLists[which].changed, false)) {
        std::erase(entries, nullptr);
        std::ranges::stable_sort(entries, {}, &Component::executionOrder);
        // `Unlist` finds its slot by this index, so it must follow the sort.
        for (std::size_t i = 0; i < entries.size(); ++i) entries[i]->listIndex[which] = static_cast<int>(i);
    }
    // The count is fixed beforehand: a component listed during the pass waits for the next one.
    // Indices also survive the vector's growth, which iterators would not.
    for (std::size_t i = 0, count = entries.size(); i < count; ++i) {
        if (entries[i]) Call(*entries[i], hook);
    }
}

int World::HookVisits() const {
    std::ptrdiff_t visits = 0;
    for (const HookList& list : hookLists)
        visits += std::ssize(list.entries) - std::ranges::count(list.entries, nullptr);
    return static_cast<int>(visits);
}

void World::DestroyLater(SceneObject& object, float delay) {
    doomedObjects.push_back({object, Service<Clock>().game + delay});
}

void World::RemoveAtEndOfFrame(Component& component) {
    doomedComponents.emplace_back(component);
}

void World::DestroyNow(const std::vector<SceneObject*>& tops) {
    std::vector<SceneObject*> doomed;
    std::vector<Component*> components;
    for (const SceneObject* top : tops) {
        if (top->dying) continue;
        top->Visit(Inactive::Include, [&](SceneObject& object) {
            // `tops` may hold both a parent and its child; the flag keeps the child from being
            // gathered twice.
            if (std::exchange(object.dying, true)) return;
            object.activeInHierarchy = false;
            doomed.push_back(&object);
            for (const auto& component : object.components) components.push_back(component.get());
        });
    }
    Retire(components);
    for (SceneObject* object : doomed) {
        // Just the link to a surviving parent is cut. Links inside the doomed tree stay.
        if (object->Parent() && !object->Parent()->dying) object->transform.Link(nullptr);
        object->transform.Expire();
        object->Expire();
        hasDeadObjects = true;
    }
}

/// All are disabled, then all are told, and only then do their `Ref`s lapse.
void World::Retire(std::vector<Component*>& doomed) {
    // Drops those already dying, so `OnDestroy` is not repeated when a component is doomed twice.
    std::erase_if(doomed, [](Component* component) { return std::exchange(component->dying, true); });
    for (Component* component : doomed) UpdateLiveness(*component);
    for (Component* component : doomed) {
        if (component->created) Call(*component, &Component::OnDestroy);
    }
    for (Component* component : doomed) {
        component->StopRoutines();
        component->Expire();
    }
}

void World::RemoveNow(Component& component) {
    std::vector doomed{&component};
    Retire(doomed);
    // Frees the component, so it has to follow `Retire`, which takes it out of the frame lists.
    std::erase_if(component.owner->components, [&](const auto& each) { return each.get() == &component; });
}

void World::FinishFrame() {
    const double now = Service<Clock>().game;
    // Destruction hooks may doom more, which the same loops pick up.
    for (std::size_t i = 0; i < doomedComponents.size(); ++i) {  // NOLINT(modernize-loop-convert)
        if (Component* component = doomedComponents[i]) RemoveNow(*component);
    }
    doomedComponents.clear();
    for (std::size_t i = 0; i < doomedObjects.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // A copy, because destruction hooks may call `DestroyLater` and make the vector
        // reallocate.
        const Doomed doomed = doomedObjects[i];
        if (doomed.object && Clock::Reached(now, doomed.dueAt)) DestroyNow({doomed.object.Get()});
    }
    // Entries that are not yet due stay for a later frame.
    std::erase_if(doomedObjects, [](const Doomed& doomed) { return !doomed.object; });
    if (std::exchange(hasDeadObjects, false)) std::erase_if(objects, [](const auto& object) { return object->dying; });
}

}  // namespace Engine
