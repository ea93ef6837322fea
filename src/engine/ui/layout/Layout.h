#pragma once

#include "engine/ui/RectTransform.h"

// Layout runs once a frame, before drawing, and only where something changed: first all widths, then all heights. A
// rectangle asks for what its `LayoutElement` says, else for what its layout group or text measures, else for the size
// that it was given. After changing a field of these components on a live object, call `Layout::MarkDirty`.
namespace Engine {

/// What a rectangle asks for along one axis.
struct LayoutSize {
    float min = 0;
    float preferred = 0;
    float flexible = 0;  ///< Its share of the room that is left over.
};

/// Implemented by components whose content has a size. Axis 0 is X and 1 is Y; a height may depend on the width.
class LayoutContent {
public:
    virtual ~LayoutContent() = default;
    virtual LayoutSize Measure(int axis) = 0;
};

/// Overrides what its object asks of a layout. A negative value leaves that wish as it is.
class LayoutElement final : public UiComponent {
public:
    Vec2 minSize{-1};
    Vec2 preferredSize{-1};  ///< Is the minimum too, unless that is set.
    /// An object with nothing to measure then starts from a size of 0, and not from its own.
    Vec2 flexibleSize{-1};
    /// The parent's layout leaves this object alone, as it should a background.
    bool ignoreLayout = false;
    /// Moves the object this far from where its parent's layout puts it, with +Y up, as a row that slides into a list
    /// is moved. `UiTween::Nudge` changes it and lays the object out again.
    Vec2 offset{0};

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// Sizes its own rectangle to what it asks for. Inside a layout group there is no need: the group does that.
class ContentFitter final : public UiComponent {
public:
    bool fitWidth = true;
    bool fitHeight = true;

protected:
    void OnEnable() override;
};

/// Places and sizes the active children of its object.
class LayoutGroup : public UiComponent, public LayoutContent {
public:
    Padding padding;
    Align childAlignment = Align::TopLeft;

    virtual void Arrange(int axis) = 0;

protected:
    void OnEnable() override;

    std::vector<RectTransform*> Items() const;
    /// The room inside the padding.
    float InnerSize(int axis) const;
    /// Where something of that size starts when it is aligned inside the padding, from the left or top edge.
    float AlignedStart(int axis, float size) const;
    /// Gives an item its place along an axis, moved by its element's offset.
    static void Place(RectTransform& item, int axis, float start, float size);
};

/// Children in a line. Short of room, they shrink towards their minimum sizes.
class LineLayout : public LayoutGroup {
public:
    float spacing = 0;
    /// Every child fills the line's thickness: a row's height, a column's width.
    bool stretchAcross = false;
    /// Every child takes an equal share of the room that is left over.
    bool expandAlong = false;

    LayoutSize Measure(int axis) override;
    void Arrange(int axis) override;

protected:
    explicit LineLayout(int axis) : lineAxis(axis) {}

private:
    LayoutSize Total(const std::vector<LayoutSize>& wishes) const;
    std::vector<LayoutSize> WishesOf(const std::vector<RectTransform*>& items, int axis) const;

    int lineAxis;
};

/// From left to right.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// From top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

/// Equal cells, filled row by row; with a fixed number of rows, column by column.
class GridLayout final : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing;
    /// Set at most one of these. With neither, there are as many columns as fit.
    int columns = 0;
    int rows = 0;

    LayoutSize Measure(int axis) override;
    void Arrange(int axis) override;

private:
    glm::ivec2 CellCounts(int itemCount) const;
    float Extent(int axis, int cells) const;
};

namespace Layout {

/// What the rectangle asks for along an axis.
LayoutSize WishOf(RectTransform& rect, int axis);

/// Notes that what the rectangle holds, or asks for, has changed.
void MarkDirty(RectTransform& rect);
/// Does all pending layout now, for code that needs final sizes and positions within this frame.
void Update();
/// Lays out the rectangle and all below it now, changed or not, active or not.
void Rebuild(RectTransform& rect);

}  // namespace Layout
}  // namespace Engine
