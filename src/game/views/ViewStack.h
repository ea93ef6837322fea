#pragma once

#include <memory>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Signal.h"
#include "engine/scene/Template.h"
#include "game/views/BaseView.h"

namespace Vrell::UI {

/// View templates, for a stack to find by type.
class ViewCollection : public Engine::Asset {
public:
    std::vector<Engine::Template> views;
};

/// The views of one area of the screen, bottom to top. Only the top one takes input. A request that cannot be met is
/// logged and skipped, and answers null.
class ViewStack : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> _parent;  ///< Of every view; the stack's own transform when unset.
    std::vector<std::shared_ptr<ViewCollection>> _templateCollections;
    Engine::Template _pushOnStart;
    int _orderOffset = 0;  ///< Added to a view's index to make its sorting order.

    /// After a push, a pop or a replacement.
    Engine::Signal<> OnStateChanged;

    BaseView* top() const { return _stack.empty() ? nullptr : _stack.back().Get(); }
    int Count() const { return static_cast<int>(_stack.size()); }

    BaseView* Push(const Engine::Template& recipe);
    /// Pops the top view without asking it, and uncovers nothing.
    BaseView* Replace(const Engine::Template& recipe);
    BaseView* Replace(BaseView* view, const Engine::Template& recipe);
    BaseView* ReplaceOrPush(BaseView* view, const Engine::Template& recipe);

    template <class T>
    T* Push() {
        return WithTemplateOf<T>([&](const auto& recipe) { return Push(recipe); });
    }
    template <class T>
    T* Replace() {
        return WithTemplateOf<T>([&](const auto& recipe) { return Replace(recipe); });
    }
    template <class T>
    T* Replace(BaseView* view) {
        return WithTemplateOf<T>([&](const auto& recipe) { return Replace(view, recipe); });
    }
    template <class T>
    T* ReplaceOrPush(BaseView* view) {
        return WithTemplateOf<T>([&](const auto& recipe) { return ReplaceOrPush(view, recipe); });
    }

    void Pop(bool instant = false);
    void PopInstant() { Pop(true); }
    /// From anywhere in the stack.
    void Pop(BaseView* view, bool instant = false);
    bool CanPop(const BaseView* view) const;
    bool CanPopTop() const { return CanPop(top()); }

    /// Changes the order only: input and the foreground hooks stay as they are.
    void MoveToTop(BaseView* view);
    /// The lowest view of that type.
    template <class T>
    void MoveToTop() {
        const auto views = ViewsOf<T>();
        if (!views.empty()) MoveToTop(views.front());
    }
    /// The topmost view of that type.
    template <class T>
    T* FindWindow() const {
        const auto views = ViewsOf<T>();
        return views.empty() ? nullptr : views.back();
    }

    /// Lets go of every view without destroying any.
    void Clear(bool instant = false);
    void ClearInstant() { Clear(true); }

protected:
    void OnFirstFrame() override;
    void OnDestroy() override { Clear(); }

private:
    using TemplateTest = bool (Engine::Template::*)() const;
    struct Transition {
        Engine::Ref<BaseView> view;
        Engine::RoutineHandle routine;
    };

    template <class T>
    std::vector<T*> ViewsOf() const {
        std::vector<T*> views;
        for (BaseView* view : _stack) {
            if (T* match = dynamic_cast<T*>(view)) views.push_back(match);
        }
        return views;
    }
    template <class T, class Operation>
    T* WithTemplateOf(Operation operation) {
        const auto recipe = TryGet(typeid(T), &Engine::Template::RootIsExactly<T>, &Engine::Template::RootIsA<T>);
        return recipe ? dynamic_cast<T*>(operation(recipe)) : nullptr;
    }
    Engine::Template TryGet(const std::type_info& type, TemplateTest isExact, TemplateTest isDerived) const;

    int IndexOf(const BaseView* view) const;
    bool CheckHolds(const BaseView* view) const;
    BaseView* Insert(const Engine::Template& recipe, int index);
    void Remove(int index, bool instant);
    void RemoveTop(bool instant) { Remove(Count() - 1, instant); }
    void Renumber(int fromIndex);
    void ApplyCulling(bool instant);
    void UpdateVisibility(bool instant);
    void Uncull(BaseView& view, bool instant);
    static bool IsRunning(const std::vector<Transition>& transitions, const BaseView* view);
    static void Stop(std::vector<Transition>& transitions, const BaseView* view);

    Engine::Routine Enter(Engine::Ref<BaseView> view, Engine::Routine transition);
    static Engine::Routine Exit(Engine::Ref<BaseView> view, Engine::Routine transition);
    static Engine::Routine Cull(Engine::Ref<BaseView> view, Engine::Routine transition);

    std::vector<Engine::Ref<BaseView>> _stack;
    std::vector<Transition> _cullRoutines;
    std::vector<Transition> _uncullRoutines;
};

}  // namespace Vrell::UI
