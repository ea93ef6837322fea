/*
 * Places, sizes and fits the rectangles of a screen, whether or not a layout governs them. Pin,
 * Stretch and Dock first set ignoreLayout on a box whose parent has a layout group; IsInLayout
 * then answers false for it, which is what lets Pin go on to fit it to its content. Dock builds on
 * Stretch and then replaces the span across one edge.
 */
#include "content/theme/Widget.h"

using namespace Engine;

namespace Vrell::Content {
namespace {

bool IsInLayout(const SceneObject& object) {
    const auto* element = object.GetComponent<LayoutElement>();
    return object.Parent() && object.Parent()->GetComponent<LayoutGroup>() && !(element && element->ignoreLayout);
}

void StopFitting(const SceneObject& object) {
    if (auto* fitter = object.GetComponent<ContentFitter>()) fitter->fitWidth = fitter->fitHeight = false;
}

}  // namespace

Box::Box(SceneObject& object) : outer(&object.GetOrAddComponent<RectTransform>()), inner(outer) {}

void Box::FitContent() const {
    if (!IsInLayout(Owner())) Owner().GetOrAddComponent<ContentFitter>();
}

void Box::LeaveLayout() const {
    if (IsInLayout(Owner())) Wishes().ignoreLayout = true;
}

void Box::Pin(Align where, const Vec2& margin) const {
    LeaveLayout();
    const Vec2 place = FractionOf(where);
    outer->Place(where, {place.x == 1 ? -margin.x : margin.x, place.y == 1 ? -margin.y : margin.y}, outer->OwnSize());
    if (Owner().GetComponent<LayoutContent>()) FitContent();
}

void Box::Stretch(const Padding& margin) const {
    LeaveLayout();
    StopFitting(Owner());
    outer->Stretch(margin);
}

void Box::Dock(Edge edge, float thickness, float margin) const {
    Stretch(Padding::All(margin));
    outer->SetInsetFromEdge(edge, margin, thickness);
}

// The size goes to the rectangle and to the layout wishes alike, so it holds whether the box
// stands free or in a parent's layout.
void Box::Resize(int axis, float size) const {
    Vec2 delta = outer->SizeDelta();
    delta[axis] = size;
    outer->SetSizeDelta(delta);
    LayoutElement& wishes = Wishes();
    wishes.preferredSize[axis] = size;
    wishes.minSize[axis] = -1;
}

Widget<RectTransform> Area(Box parent, std::string name) {
    return parent.Inside().AddChild(std::move(name));
}

}  // namespace Vrell::Content
