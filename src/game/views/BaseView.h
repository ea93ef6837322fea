#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Vrell::UI {

class ViewStack;

/// Base of every screen, dialog and HUD panel on a `ViewStack`. Its object must carry a canvas and a canvas group.
class BaseView : public Engine::Component {
public:
    bool cullWindowsBehind = false;  ///< It covers the whole screen, so the views below are hidden.
    bool isInstant = false;          ///< The next transition jumps to its end.

    Engine::Canvas* canvas() const { return ownCanvas; }
    Engine::CanvasGroup* canvasGroup() const { return ownGroup; }
    /// Null once the view has been popped.
    ViewStack* parentStack() const { return stack; }
    bool isInStack() const { return stack; }
    bool isTopMost() const;

    /// Once, when the view has been created, placed and numbered.
    virtual void OnPushed() {}
    /// When it leaves its stack, before its exit transition.
    virtual void OnPopped() {}
    virtual bool CanPop() const { return true; }

    void Initialize(ViewStack& owningStack);
    void MoveToBackground();
    void MoveToForeground();
    void UpdateOrder(int order);

    Engine::Routine EnterTransition() { return OnEnterTransition(); }
    Engine::Routine ExitTransition() { return OnExitTransition(); }
    Engine::Routine CulledTransition() { return OnCulledTransition(); }
    Engine::Routine UnculledTransition() { return OnUnculledTransition(); }

    /// These throw for a view that is on no stack: test `isInStack` when in doubt.
    void PopMe(bool instant = false);
    void PopMeInstant() { PopMe(true); }
    void CloseMe(bool instant = false) { PopMe(instant); }
    void CloseMeInstant() { PopMe(true); }

protected:
    /// Only when the view above was popped, never on its own push.
    virtual void OnBecomeForeground() {}
    virtual void OnBecomeBackground() {}

    // No routine means that the change happens at once.
    virtual Engine::Routine OnEnterTransition() { return {}; }
    virtual Engine::Routine OnExitTransition() { return {}; }
    virtual Engine::Routine OnCulledTransition() { return {}; }
    virtual Engine::Routine OnUnculledTransition() { return {}; }

    void StretchOverParent();

private:
    friend class ViewStack;

    void SetInput(bool on);
    void DestroyMe() { Owner().Destroy(); }

    Engine::Ref<Engine::Canvas> ownCanvas;
    Engine::Ref<Engine::CanvasGroup> ownGroup;
    Engine::Ref<ViewStack> stack;
};

namespace ViewExtensions {

/// Wrap a push in this to skip the view's animation: an animated view reads the flag a frame after the push.
template <class View>
View* Instant(View* view) {
    if (view) view->isInstant = true;
    return view;
}

}  // namespace ViewExtensions
}  // namespace Vrell::UI
