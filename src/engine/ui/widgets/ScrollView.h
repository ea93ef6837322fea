#pragma once

#include "engine/ui/widgets/Slider.h"

namespace Engine {

/// Moves a large rectangle inside its parent, the viewport, by dragging, flinging, the wheel or a scrollbar. Give the
/// viewport a `Mask`, and a graphic (a clear one will do) for pointers to hit between the items.
class ScrollView : public UiComponent, public DragHandler, public WheelHandler {
public:
    Ref<RectTransform> content;
    /// Whether it scrolls sideways instead of up and down.
    bool horizontal = false;
    /// Optional. Its handle moves as the view does, so its direction says which end of the content 0 is.
    Ref<Scrollbar> scrollbar;
    /// Deactivates the scrollbar while all the content fits.
    bool hideIdleScrollbar = true;
    float wheelStep = 120;  ///< Units to a notch.

    /// From 0 at the left or top end to 1 at the other.
    float Position() const;
    void SetPosition(float position);

    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(const PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

private:
    int Axis() const { return horizontal ? 0 : 1; }
    /// Distances along the content count from its left or top end.
    float Offset() const { return -DistanceTo(*content); }
    float DistanceTo(const RectTransform& item) const;
    float Range() const;
    void ScrollTo(float offset);
    /// Between a position and the scrollbar's value, either way.
    float AsOnScrollbar(float fraction) const;
    void FollowScrollbar(float value);
    void UpdateScrollbar();

    float velocity = 0;  ///< Units a second.
    float draggedThisFrame = 0;
    bool dragging = false;
    bool movingScrollbar = false;
};

}  // namespace Engine
