#pragma once

#include "engine/ui/widgets/Selectable.h"

namespace Engine {

/// The way in which a value grows.
enum class SlideDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// What sliders and scrollbars share: a value that is dragged along a track.
class TrackControl : public Selectable, public DragHandler {
public:
    SlideDirection direction = SlideDirection::LeftToRight;
    /// Optional. It travels the length of its parent, by its anchors along that axis.
    Ref<RectTransform> handle;

    Signal<float> onValueChanged;

    float Value() const { return value; }
    /// Both clamp it.
    void SetValue(float wanted);
    void SetValueWithoutNotify(float wanted);

    /// 0 for X and 1 for Y.
    int Axis() const { return direction >= SlideDirection::BottomToTop ? 1 : 0; }
    /// Whether the value grows leftwards or downwards.
    bool IsReversed() const {
        return direction == SlideDirection::RightToLeft || direction == SlideDirection::TopToBottom;
    }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

protected:
    void OnEnable() override;

    virtual float Constrain(float wanted) const = 0;
    /// The value for a pointer at that fraction of the track, counted in the control's direction.
    virtual float ValueAt(float fraction) const = 0;
    virtual void Show() = 0;
    virtual RectTransform& Track() const;
    /// Anchors a part between two fractions of its parent, counted in the control's direction.
    void Span(RectTransform& part, float from, float to) const;

private:
    float value = 0;
    Vec2 grabOffset;  ///< From the handle's middle to the pointer, so that taking hold of the handle does not move it.
};

class Slider : public TrackControl {
public:
    /// Optional. It covers its parent from the start up to the value, by its anchors; give it no size of its own.
    Ref<RectTransform> fill;
    bool wholeNumbers = false;

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    /// In 0..1.
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, Value()); }

protected:
    float Constrain(float wanted) const override;
    float ValueAt(float fraction) const override { return Lerp(minValue, maxValue, fraction); }
    void Show() override;
    RectTransform& Track() const override;

private:
    float minValue = 0;
    float maxValue = 1;
};

/// Its value is in 0..1. Stretch its handle over the track.
class Scrollbar : public TrackControl {
public:
    /// The share of the track that the handle covers.
    float HandleSize() const { return handleSize; }
    void SetHandleSize(float share);

protected:
    float Constrain(float wanted) const override { return Clamp01(wanted); }
    float ValueAt(float fraction) const override;
    void Show() override;

private:
    float handleSize = 0.2f;
};

}  // namespace Engine
