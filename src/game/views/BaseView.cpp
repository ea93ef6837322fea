#include "game/views/BaseView.h"

#include "engine/ui/RectTransform.h"
#include "game/views/ViewStack.h"

using namespace Engine;

namespace Vrell::UI {

bool BaseView::isTopMost() const {
    return stack && stack->top() == this;
}

void BaseView::Initialize(ViewStack& owningStack) {
    stack = owningStack;
    ownCanvas = GetComponent<Canvas>();
    ownGroup = GetComponent<CanvasGroup>();
}

void BaseView::MoveToBackground() {
    SetInput(false);
    OnBecomeBackground();
}

void BaseView::MoveToForeground() {
    SetInput(true);
    OnBecomeForeground();
}

void BaseView::UpdateOrder(int order) {
    ownCanvas->sortingOrder = order;
}

void BaseView::PopMe(bool instant) {
    stack->Pop(this, instant);
}

void BaseView::StretchOverParent() {
    GetTransform().SetLocalScale(Vec3(1));
    Require<RectTransform>().Stretch();
}

void BaseView::SetInput(bool on) {
    ownGroup->interactable = on;
    ownGroup->blocksRaycasts = on;
}

}  // namespace Vrell::UI
