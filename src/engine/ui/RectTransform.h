#pragma once

#include <array>
#include <optional>

#include "engine/core/Signal.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Rect.h"

namespace Engine {

class Canvas;
class CanvasGroup;
class Graphic;
class Mask;

/// The rectangle of an interface object, placed relative to its parent's. The object's `Transform` stands at the pivot
/// and its scale and rotation apply; moving the transform moves the rectangle. Under a canvas on the screen, world
/// positions are screen pixels. A new one is 100 by 100 and centred on its parent.
class RectTransform final : public Component {
public:
    static constexpr int kExecutionOrder = -1000;

    /// Raised when the size or the pivot has changed.
    Signal<> resized;

    /// A new object with a rectangle, as the last child of this one.
    RectTransform& AddChild(std::string name) const;
    /// The rectangle of the parent object, if that has one.
    RectTransform* Parent() const;
    /// The outermost canvas on or above this object.
    Canvas* RootCanvas() const;

    /// Fractions of the parent's rectangle. Where the two differ, this one stretches with its parent.
    Vec2 AnchorMin() const { return anchorMin; }
    Vec2 AnchorMax() const { return anchorMax; }
    void SetAnchors(const Vec2& min, const Vec2& max);
    /// A fraction of this rectangle.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(const Vec2& fraction);
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vec2& position);
    /// How much larger this is than the span of its anchors: simply its size when they are one point.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(const Vec2& delta);

    Vec2 Size() const { return LocalRect().Size(); }
    /// Whatever the anchors are.
    void SetSize(const Vec2& size);
    /// From the lower anchor to the bottom left corner, and from the upper anchor to the top right one.
    void SetOffsets(const Vec2& min, const Vec2& max);

    /// Anchors and pivot at one place of the parent, moved by `offset` (+Y is up).
    RectTransform& Place(Align where, const Vec2& offset, const Vec2& size);
    /// Covers the parent, but for a margin.
    RectTransform& Stretch(const Padding& margin = {});
    /// Along one axis only: anchors to an edge of the parent, `inset` away from it.
    void SetInsetFromEdge(Edge edge, float inset, float size);

    /// In this object's own space, whose origin is the pivot.
    const Rect& LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;
    /// In pixels. Empty for a rectangle in the world that no camera has in front of it.
    Rect ScreenBounds() const;
    /// Where a screen point falls in this object's own space; nothing when it misses the rectangle's plane.
    std::optional<Vec2> ScreenToLocal(const Vec2& screenPoint) const;
    bool ContainsScreenPoint(const Vec2& screenPoint) const;

    // What follows is for the rest of the interface layer.

    /// The size last given to it by anything but a layout: what it asks of a layout when it has no content to measure.
    Vec2 OwnSize() const { return ownSize; }
    /// For layouts, along axis 0 (X) or 1 (Y); `start` counts from the parent's left or top edge.
    void ArrangeAlong(int axis, float start, float size);
    void FitAlong(int axis, float size);
    /// Catches up with objects below this one that were added, moved or reordered.
    void FollowHierarchy();

    /// The components of this object that drawing and hit tests look at, kept here to save searching in every frame.
    struct Parts {
        Ref<Canvas> canvas;
        Ref<CanvasGroup> group;
        Ref<Graphic> graphic;
        Ref<Mask> mask;
    } parts;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh() const;
    void Apply() const;
    Rect ParentArea() const;
    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;

    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100};
    Vec2 ownSize{100};
    std::uint32_t seenHierarchy = 0;

    // Brought up to date when read, because the transform can be moved or given a new parent without notice.
    mutable Vec2 anchoredPosition;
    mutable Vec2 appliedPosition;
    mutable Rect rect;
    mutable Vec2 anchorPoint;
    mutable bool isPlaced = false;
    mutable Ref<RectTransform> parentRect;
};

/// A component that lives on a rectangle.
class UiComponent : public Component {
public:
    /// The object's rectangle, which is added when it has none.
    RectTransform& GetRect() const;

private:
    mutable Ref<RectTransform> ownRect;
};

}  // namespace Engine
