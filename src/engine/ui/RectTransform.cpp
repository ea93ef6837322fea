/*
 * Places a rectangle in its parent's by anchors, pivot, offset and size, and converts between its
 * local plane and the screen. Results are cached: Refresh checks whether they still hold, and
 * Apply recomputes them, writes the position to the Transform and hands a changed area down to the
 * children. A setter such as SetPivot calls Refresh before it changes a field, so that a position
 * written directly to the Transform is adopted first and not overwritten.
 */
#include "engine/ui/RectTransform.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

/// Passes through objects that have no rectangle.
void FollowChildren(const Transform& parent) {
    for (const Transform* child : parent.Children()) {
        if (auto* rect = child->Owner().GetComponent<RectTransform>()) {
            rect->FollowHierarchy();
        } else {
            FollowChildren(*child);
        }
    }
}

}  // namespace

RectTransform& RectTransform::AddChild(std::string name) const {
    return Owner().AddChild(std::move(name)).AddComponent<RectTransform>();
}

RectTransform* RectTransform::Parent() const {
    const SceneObject* parent = Owner().Parent();
    if (!parent) return nullptr;
    // The cached parent is used only while its owner is still the real parent; after a move in the
    // hierarchy the component is looked up anew.
    return parentRect && &parentRect->Owner() == parent ? parentRect.Get() : parent->GetComponent<RectTransform>();
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* outermost = nullptr;
    for (const SceneObject* object = &Owner(); object; object = object->Parent()) {
        if (auto* canvas = object->GetComponent<Canvas>()) outermost = canvas;
    }
    return outermost;
}

void RectTransform::SetAnchors(const Vec2& min, const Vec2& max) {
    Refresh();
    anchorMin = min;
    anchorMax = max;
    Apply();
}

void RectTransform::SetPivot(const Vec2& fraction) {
    Refresh();
    pivot = fraction;
    Apply();
}

Vec2 RectTransform::AnchoredPosition() const {
    Refresh();
    return anchoredPosition;
}

void RectTransform::SetAnchoredPosition(const Vec2& position) {
    Refresh();
    anchoredPosition = position;
    Apply();
}

void RectTransform::SetSizeDelta(const Vec2& delta) {
    Refresh();
    // A stretched rectangle often has a negative delta, which is no size to wish for: (-20, 30) is
    // remembered as (0, 30).
    const Vec2 wish = glm::max(delta, Vec2(0));
    if (std::exchange(ownSize, wish) != wish || sizeDelta != delta) Layout::MarkDirty(*this);
    sizeDelta = delta;
    Apply();
}

void RectTransform::SetSize(const Vec2& size) {
    SetSizeDelta(size - AnchorSpan());
    // Replaces the clamped delta that SetSizeDelta has just stored. A width of 300 stretched over
    // a parent of 400 has a delta of -100, yet the wish is 300.
    ownSize = size;
}

void RectTransform::SetOffsets(const Vec2& min, const Vec2& max) {
    // The offsets run from the anchors to the corners. A margin of 10 all round gives 10 and -10,
    // so with a central pivot the position is 0 and the size delta -20.
    SetAnchoredPosition(min + (max - min) * pivot);
    SetSizeDelta(max - min);
}

RectTransform& RectTransform::Place(Align where, const Vec2& offset, const Vec2& size) {
    // One point serves as anchors and pivot, so with TopRight an offset of (-10, -10) leaves a gap
    // of 10 to both edges.
    anchorMin = anchorMax = pivot = FractionOf(where);
    SetAnchoredPosition(offset);
    SetSizeDelta(size);
    return *this;
}

RectTransform& RectTransform::Stretch(const Padding& margin) {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets({margin.left, margin.bottom}, {-margin.right, -margin.top});
    return *this;
}

void RectTransform::SetInsetFromEdge(Edge edge, float inset, float size) {
    Refresh();
    const int axis = edge == Edge::Left || edge == Edge::Right ? 0 : 1;
    const bool fromEnd = edge == Edge::Right || edge == Edge::Top;
    anchorMin[axis] = anchorMax[axis] = fromEnd ? 1 : 0;
    sizeDelta[axis] = size;
    // The position is that of the pivot. With inset 10, size 50 and pivot 0.5 it is 35 from the
    // left edge and -35 from the right one.
    anchoredPosition[axis] = (fromEnd ? -inset - size : inset) + size * pivot[axis];
    Apply();
}

void RectTransform::ArrangeAlong(int axis, float start, float size) {
    // Along the vertical axis the start counts downwards from the top.
    SetInsetFromEdge(axis == 0 ? Edge::Left : Edge::Top, start, size);
}

void RectTransform::FitAlong(int axis, float size) {
    Refresh();
    // Leaves ownSize as it is, so the size wished for survives being fitted.
    sizeDelta[axis] = size - AnchorSpan()[axis];
    Apply();
}

const Rect& RectTransform::LocalRect() const {
    Refresh();
    return rect;
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect& area = LocalRect();
    const auto corner = [&](float x, float y) { return GetTransform().PointToWorld({x, y, 0}); };
    return {corner(area.min.x, area.min.y), corner(area.min.x, area.max.y), corner(area.max.x, area.max.y),
            corner(area.max.x, area.min.y)};
}

Rect RectTransform::ScreenBounds() const {
    const Canvas* canvas = RootCanvas();
    const bool inWorld = canvas && canvas->IsInWorld();
    const auto viewProjection = inWorld ? canvas->ViewProjection() : std::nullopt;
    // Without a view nothing can be projected, and the empty rectangle makes callers skip the
    // graphic.
    if (inWorld && !viewProjection) return {};

    std::optional<Rect> bounds;
    for (const Vec3& corner : WorldCorners()) {
        Vec2 point = corner;
        if (viewProjection) {
            const Vec4 clip = *viewProjection * Vec4(corner, 1);
            // A corner level with or behind the viewer has no valid projection, so the whole
            // rectangle counts as empty.
            if (clip.w <= 0) return {};
            // Maps -1..1 to pixels: 0.5 on a screen 1000 wide becomes 750.
            point = (Vec2(clip) / clip.w + 1.0f) / 2.0f * Vec2(Screen::Size());
        }
        // Starts from the first corner, because starting from a default rectangle would pull the
        // origin into the bounds.
        bounds = bounds.value_or(Rect{point, point}).Union({point, point});
    }
    return *bounds;
}

std::optional<Vec2> RectTransform::ScreenToLocal(const Vec2& screenPoint) const {
    Refresh();
    Mat4 toView = GetTransform().Matrix();
    Vec2 point = screenPoint;
    if (const Canvas* canvas = RootCanvas(); canvas && canvas->IsInWorld()) {
        const auto viewProjection = canvas->ViewProjection();
        if (!viewProjection) return std::nullopt;
        toView = *viewProjection * toView;
        point = screenPoint / Vec2(Screen::Size()) * 2.0f - 1.0f;
    }

    // With the local Z and the depth left out, what remains maps one plane onto the other.
    const auto flat = [&](int column) { return Vec3(toView[column].x, toView[column].y, toView[column].w); };
    const glm::mat3 planeToView(flat(0), flat(1), flat(3));
    // The determinant is zero when the plane is seen edge on or scaled to nothing, and then no
    // single local point matches.
    if (glm::determinant(planeToView) == 0) return std::nullopt;
    const Vec3 local = glm::inverse(planeToView) * Vec3(point, 1);
    // Here local.z is 1 / w of the point found, so a value that is not positive means that it lies
    // behind the viewer.
    return local.z > 0 ? std::optional(Vec2(local) / local.z) : std::nullopt;
}

bool RectTransform::ContainsScreenPoint(const Vec2& screenPoint) const {
    const auto local = ScreenToLocal(screenPoint);
    // ScreenToLocal has already refreshed the rectangle, so the field can be read directly.
    return local && !rect.IsEmpty() && rect.Contains(*local);
}

void RectTransform::FollowHierarchy() {
    Refresh();
    const std::uint32_t version = GetTransform().HierarchyVersion();
    // An unchanged version ends the walk here, for everything below as well.
    if (std::exchange(seenHierarchy, version) == version) return;
    if (GetComponent<LayoutGroup>()) Layout::MarkDirty(*this);
    FollowChildren(GetTransform());
}

void RectTransform::OnEnable() {
    Refresh();
    Layout::MarkDirty(*this);
}

void RectTransform::OnDisable() {
    Pointers::Release(Owner());
    Layout::MarkDirty(*this);
}

void RectTransform::Refresh() const {
    const Transform& transform = GetTransform();
    const RectTransform* parent = Parent();
    const Vec2 position = transform.LocalPosition();
    // Apply records each position it writes, so a difference means that something else has moved
    // the Transform.
    const bool moved = position != appliedPosition;
    if (isPlaced && !moved && parent == parentRect) return;

    // After a change of parent the new position is relative to the new one, so the anchor point is
    // needed from there. Otherwise the last one holds: anchored at 200 and moved to 230 gives an
    // anchored position of 30.
    if (moved && parent != parentRect) anchorPoint = AnchorPoint();
    if (moved) anchoredPosition = position - anchorPoint;
    Apply();
}

void RectTransform::Apply() const {
    isPlaced = true;
    parentRect = Parent();
    anchorPoint = AnchorPoint();
    appliedPosition = anchorPoint + anchoredPosition;
    Transform& transform = GetTransform();
    transform.SetLocalPosition({appliedPosition, transform.LocalPosition().z});

    const Vec2 size = AnchorSpan() + sizeDelta;
    // The local origin lies at the pivot: a width of 100 with pivot 0.25 runs from -25 to 75.
    const Rect area{-size * pivot, size * (1.0f - pivot)};
    // Children depend on the area alone, as the Transform carries them along when only the
    // position changes.
    if (std::exchange(rect, area) == area) return;
    for (const Transform* child : transform.Children()) {
        if (const auto* childRect = child->Owner().GetComponent<RectTransform>()) {
            childRect->Refresh();
            // Refresh adopts a moved child but does not notice a new parent area, so Apply must
            // follow in any case.
            childRect->Apply();
        }
    }
    // Comes last, so listeners find the children already placed.
    resized.Raise();
}

Rect RectTransform::ParentArea() const {
    const RectTransform* parent = Parent();
    // Without a parent the area has no size, so the anchors add nothing and the size is the size
    // delta.
    return parent ? parent->LocalRect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    // With anchors 0 and 1 and a pivot of 0.5 this is the middle of the parent.
    return ParentArea().At(glm::mix(anchorMin, anchorMax, pivot));
}

Vec2 RectTransform::AnchorSpan() const {
    return ParentArea().Size() * (anchorMax - anchorMin);
}

RectTransform& UiComponent::GetRect() const {
    if (!ownRect) ownRect = Owner().GetOrAddComponent<RectTransform>();
    return *ownRect;
}

}  // namespace Engine
