#include "game/views/ViewStack.h"

#include "engine/core/Log.h"

using namespace Engine;

namespace Vrell::UI {
namespace {

bool CheckGiven(const Template& recipe) {
    if (!recipe) Log::Error("[WindowStack] The provided template is null.");
    return static_cast<bool>(recipe);
}

bool IsShown(const BaseView& view) {
    return view.canvas()->IsEnabled();
}

void SetShown(const BaseView& view, bool shown) {
    view.canvas()->SetEnabled(shown);
}

}  // namespace

BaseView* ViewStack::Push(const Template& recipe) {
    if (!CheckGiven(recipe)) return nullptr;
    if (BaseView* covered = top()) covered->MoveToBackground();
    return Insert(recipe, Count());
}

BaseView* ViewStack::Replace(const Template& recipe) {
    if (!CheckGiven(recipe)) return nullptr;
    if (!_stack.empty()) RemoveTop(false);
    return Insert(recipe, Count());
}

BaseView* ViewStack::Replace(BaseView* view, const Template& recipe) {
    if (!CheckGiven(recipe) || !CheckHolds(view)) return nullptr;
    if (view == top()) return Replace(recipe);
    const int index = IndexOf(view);
    Remove(index, false);
    return Insert(recipe, std::min(index, Count()));
}

BaseView* ViewStack::ReplaceOrPush(BaseView* view, const Template& recipe) {
    return IndexOf(view) < 0 ? Push(recipe) : Replace(view, recipe);
}

void ViewStack::Pop(bool instant) {
    if (_stack.empty()) return Log::Error("[WindowStack] No windows to pop.");
    if (top() && !CanPopTop()) return Log::Warning("[WindowStack] Top window may not be popped.");
    RemoveTop(instant);
    if (BaseView* uncovered = top()) {
        uncovered->GetTransform().SetAsLastSibling();
        uncovered->UpdateOrder(_orderOffset + Count() - 1);
        uncovered->MoveToForeground();
    }
    UpdateVisibility(instant);
    OnStateChanged.Raise();
}

void ViewStack::Pop(BaseView* view, bool instant) {
    if (!CheckHolds(view)) return;
    if (!CanPop(view)) return Log::Warning("[WindowStack] The provided window instance may not be popped.");
    if (view == top()) return Pop(instant);
    const int index = IndexOf(view);
    Remove(index, instant);
    Renumber(index);
    UpdateVisibility(instant);
    OnStateChanged.Raise();
}

bool ViewStack::CanPop(const BaseView* view) const {
    return IndexOf(view) >= 0 && view->CanPop();
}

void ViewStack::MoveToTop(BaseView* view) {
    if (!CheckHolds(view) || view == top()) return;
    const int index = IndexOf(view);
    std::rotate(_stack.begin() + index, _stack.begin() + index + 1, _stack.end());
    view->GetTransform().SetAsLastSibling();
    Renumber(index);
    UpdateVisibility(false);
}

void ViewStack::Clear(bool instant) {
    const auto views = _stack;
    for (auto each = views.rbegin(); each != views.rend(); ++each) {
        BaseView* view = *each;
        if (!view) continue;
        view->isInstant |= instant;
        view->OnPopped();
        view->stack = nullptr;
    }
    _stack.clear();
}

void ViewStack::OnFirstFrame() {
    if (_pushOnStart) Push(_pushOnStart);
}

/// An exact match in any collection wins over a subclass.
Template ViewStack::TryGet(const std::type_info& type, TemplateTest isExact, TemplateTest isDerived) const {
    for (const TemplateTest matches : {isExact, isDerived}) {
        for (const auto& collection : _templateCollections) {
            if (!collection) continue;
            const auto found = std::ranges::find_if(collection->views, matches);
            if (found != collection->views.end()) return *found;
        }
    }
    Log::Error("[WindowStack] No window template of type {} was found in the window templates.", ClassName(type));
    return {};
}

int ViewStack::IndexOf(const BaseView* view) const {
    const auto found = std::ranges::find(_stack, view, &Ref<BaseView>::Get);
    return view && found != _stack.end() ? static_cast<int>(found - _stack.begin()) : -1;
}

bool ViewStack::CheckHolds(const BaseView* view) const {
    if (IndexOf(view) >= 0) return true;
    Log::Error("[WindowStack] The provided window instance is not in the stack.");
    return false;
}

BaseView* ViewStack::Insert(const Template& recipe, int index) {
    auto& view = recipe.Instantiate(_parent ? _parent.Get() : &GetTransform()).Require<BaseView>();
    _stack.emplace(_stack.begin() + index, view);
    view.Initialize(*this);
    Renumber(index);
    view.OnPushed();

    Routine transition = view.EnterTransition();
    const bool instant = !transition;
    // Only the top view takes input: one put in below it has none, whatever its template says.
    if (transition || &view != top()) view.SetInput(false);
    if (transition) StartRoutine(Enter(view, std::move(transition)));
    ApplyCulling(instant);
    OnStateChanged.Raise();
    return &view;
}

void ViewStack::Remove(int index, bool instant) {
    const bool wasTop = index == Count() - 1;
    BaseView* view = _stack[index];
    _stack.erase(_stack.begin() + index);
    if (!view) return;
    Stop(_uncullRoutines, view);  // Or it would come back into sight half way through its exit.
    view->OnPopped();
    view->stack = nullptr;
    view->isInstant |= instant;

    Routine transition = view->ExitTransition();
    if (!transition) return view->DestroyMe();
    view->canvasGroup()->blocksRaycasts = false;
    if (wasTop) view->SetInput(false);
    StartRoutine(Exit(view, std::move(transition)));
}

void ViewStack::Renumber(int fromIndex) {
    for (int index = fromIndex; index < Count(); ++index) {
        if (_stack[index]) _stack[index]->UpdateOrder(index + _orderOffset);
    }
}

void ViewStack::ApplyCulling(bool instant) {
    const auto views = ViewsOf<BaseView>();
    auto below = std::find_if(views.rbegin(), views.rend(), [](BaseView* view) { return view->cullWindowsBehind; });
    if (below == views.rend()) return;
    while (++below != views.rend()) {
        BaseView* view = *below;
        if (!IsShown(*view) || IsRunning(_cullRoutines, view)) continue;
        Stop(_uncullRoutines, view);
        if (Routine transition = view->CulledTransition()) {
            const RoutineHandle routine = StartRoutine(Cull(view, std::move(transition)));
            _cullRoutines.push_back({view, routine});
        } else if (instant) {
            SetShown(*view, false);
        }
    }
}

void ViewStack::UpdateVisibility(bool instant) {
    const auto views = ViewsOf<BaseView>();
    bool covered = false;
    for (auto each = views.rbegin(); each != views.rend(); ++each) {
        BaseView& view = **each;
        if (covered) {
            Stop(_uncullRoutines, &view);
            SetShown(view, false);
        } else if (IsRunning(_cullRoutines, &view) || !IsShown(view)) {
            Stop(_cullRoutines, &view);
            Uncull(view, instant);
        }
        covered |= view.cullWindowsBehind;
    }
}

void ViewStack::Uncull(BaseView& view, bool instant) {
    SetShown(view, true);
    view.isInstant |= instant;
    const RoutineHandle routine = StartRoutine(view.UnculledTransition());
    _uncullRoutines.push_back({view, routine});
}

bool ViewStack::IsRunning(const std::vector<Transition>& transitions, const BaseView* view) {
    return std::ranges::any_of(transitions, [&](auto& each) { return each.view == view && each.routine.IsRunning(); });
}

/// Also forgets the transitions that have ended.
void ViewStack::Stop(std::vector<Transition>& transitions, const BaseView* view) {
    std::erase_if(transitions, [&](const Transition& each) {
        if (each.view == view) each.routine.Stop();
        return !each.routine.IsRunning();
    });
}

Routine ViewStack::Enter(Ref<BaseView> view, Routine transition) {
    co_await transition;
    // Only the top view takes input: a view that was popped on its way in must not come back to life while it fades,
    // and one that was covered on its way in waits until the views above it are popped.
    if (view && view->isTopMost()) view->SetInput(true);
    ApplyCulling(true);
}

Routine ViewStack::Exit(Ref<BaseView> view, Routine transition) {
    co_await transition;
    if (view) view->DestroyMe();
}

Routine ViewStack::Cull(Ref<BaseView> view, Routine transition) {
    co_await transition;
    if (view) SetShown(*view, false);
}

}  // namespace Vrell::UI
