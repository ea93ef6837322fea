/*
 * Keeps a queue of rectangles whose layout is out of date and works it off in `Layout::Update`.
 * Enabling one of these components, or resizing a group or fitter, leads to `MarkDirty`, which
 * queues the outermost rectangle of an unbroken chain of layout groups. `LayOut` goes down from
 * there and fits each rectangle before its group arranges the children, since they share out the
 * size that the fit leaves. Sizes to fit come from `WishOf`, which asks the content first and then
 * lets a `LayoutElement` override the answer.
 */
#include "engine/ui/layout/Layout.h"

#include "engine/core/Service.h"
#include "engine/ui/CanvasList.h"

namespace Engine {
namespace {

/// Layout can cause more layout, as when a fitted rectangle has a stretched child. This ends a pair that never settles.
constexpr int kMostRounds = 8;

struct Pending {
    std::vector<Ref<RectTransform>> rects;
};

// Takes the first match in component order, and works for interfaces such as `LayoutContent`
// because it casts dynamically.
template <class T>
T* Enabled(const RectTransform& rect) {
    for (const auto& component : rect.Owner().Components()) {
        auto* match = dynamic_cast<T*>(component.get());
        if (match && component->IsEnabled()) return match;
    }
    return nullptr;
}

bool IgnoresLayout(const RectTransform& rect) {
    const auto* element = Enabled<LayoutElement>(rect);
    return element && element->ignoreLayout;
}

bool IsArrangedByParent(const RectTransform& rect) {
    const RectTransform* parent = rect.Parent();
    return parent && Enabled<LayoutGroup>(*parent) && !IgnoresLayout(rect);
}

// A rectangle that its parent's group arranges is skipped, or the group and the fitter would both
// set its size.
void Fit(RectTransform& rect, int axis) {
    const auto* fitter = Enabled<ContentFitter>(rect);
    if (!fitter || !(axis == 0 ? fitter->fitWidth : fitter->fitHeight) || IsArrangedByParent(rect)) return;
    rect.FitAlong(axis, Layout::WishOf(rect, axis).preferred);
}

void LayOut(RectTransform& rect, int axis, bool wholeTree) {
    Fit(rect, axis);
    auto* group = Enabled<LayoutGroup>(rect);
    if (group) group->Arrange(axis);
    // Without a group nothing here moved the children, so an ordinary pass ends. Only `Rebuild`
    // goes on, to reach groups further down.
    if (!group && !wholeTree) return;
    for (const Transform* child : rect.GetTransform().Children()) {
        auto* childRect = child->Owner().GetComponent<RectTransform>();
        if (childRect && child->Owner().IsActiveSelf()) LayOut(*childRect, axis, wholeTree);
    }
}

/// Lays the object out again whenever its size changes.
void FollowSize(const UiComponent& component) {
    RectTransform& rect = component.GetRect();
    // Enabling a component again would otherwise leave it subscribed twice.
    rect.resized.UnsubscribeAll(&component);
    rect.resized.Subscribe(&component, [&rect] { Layout::MarkDirty(rect); });
    Layout::MarkDirty(rect);
}

}  // namespace

void LayoutElement::OnEnable() {
    Layout::MarkDirty(GetRect());
}

// Only queues the work: the next `Update` reads the wishes again, and by then `Enabled` passes
// over this element.
void LayoutElement::OnDisable() {
    Layout::MarkDirty(GetRect());
}

void ContentFitter::OnEnable() {
    FollowSize(*this);
}

void LayoutGroup::OnEnable() {
    FollowSize(*this);
}

std::vector<RectTransform*> LayoutGroup::Items() const {
    std::vector<RectTransform*> items;
    for (const Transform* child : GetTransform().Children()) {
        auto* rect = child->Owner().GetComponent<RectTransform>();
        if (rect && child->Owner().IsActiveSelf() && !IgnoresLayout(*rect)) items.push_back(rect);
    }
    return items;
}

// Falls below 0 when the padding is larger than the rectangle.
float LayoutGroup::InnerSize(int axis) const {
    return GetRect().Size()[axis] - padding.Total()[axis];
}

float LayoutGroup::AlignedStart(int axis, float size) const {
    const Vec2 fraction = FractionOf(childAlignment);
    const float spare = InnerSize(axis) - size;
    // `fraction.y` counts upwards but the result counts down from the top edge, hence `1 -
    // fraction.y`. With 60 to spare and a fraction of 0.25, the item starts 45 below the top
    // padding.
    return axis == 0 ? padding.left + spare * fraction.x : padding.top + spare * (1 - fraction.y);
}

void LayoutGroup::Place(RectTransform& item, int axis, float start, float size) {
    if (const auto* element = Enabled<LayoutElement>(item)) start += axis == 0 ? element->offset.x : -element->offset.y;
    item.ArrangeAlong(axis, start, size);
}

LayoutSize Layout::WishOf(RectTransform& rect, int axis) {
    auto* content = Enabled<LayoutContent>(rect);
    LayoutSize wish = content ? content->Measure(axis) : LayoutSize{rect.OwnSize()[axis], rect.OwnSize()[axis]};
    if (const auto* element = Enabled<LayoutElement>(rect)) {
        if (element->flexibleSize[axis] >= 0) wish.flexible = element->flexibleSize[axis];
        // With nothing to measure, a flexible object 100 wide asks for 0 and a share, so its old
        // size does not feed into its new one.
        if (wish.flexible > 0 && !content) wish.min = wish.preferred = 0;
        if (element->preferredSize[axis] >= 0) wish.min = wish.preferred = element->preferredSize[axis];
        if (element->minSize[axis] >= 0) wish.min = element->minSize[axis];
    }
    // A minimum of 80 with a preferred size of 50 gives 80 for both.
    wish.preferred = std::max(wish.preferred, wish.min);
    return wish;
}

void Layout::MarkDirty(RectTransform& rect) {
    // A changed child can alter the size of each group around it, so the work has to start at the
    // outermost one.
    RectTransform* top = &rect;
    while (top->Parent() && Enabled<LayoutGroup>(*top->Parent())) top = top->Parent();
    if (!top->IsLive() || !(Enabled<LayoutGroup>(*top) || Enabled<ContentFitter>(*top))) return;
    auto& rects = Service<Pending>().rects;
    if (std::ranges::count(rects, top, &Ref<RectTransform>::Get) == 0) rects.emplace_back(top);
}

void Layout::Update() {
    for (Canvas* root : Service<CanvasList>().Roots()) {
        root->FitToScreen();
        root->GetRect().FollowHierarchy();
    }
    auto& pending = Service<Pending>().rects;
    for (int round = 0; round < kMostRounds && !pending.empty(); ++round) {
        // The queue is emptied before the work, so whatever gets marked meanwhile waits for the
        // next round. Anything left after the last round stays queued for the next `Update`.
        for (RectTransform* rect : std::exchange(pending, {})) {
            // The rectangle may have been destroyed since it was queued.
            if (!rect) continue;
            for (const int axis : {0, 1}) LayOut(*rect, axis, false);
        }
    }
}

void Layout::Rebuild(RectTransform& rect) {
    for (const int axis : {0, 1}) LayOut(rect, axis, true);
}

}  // namespace Engine
