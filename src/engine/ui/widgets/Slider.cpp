/*
 * Keeps a value, constrained by the derived class, and shows it by moving the anchors of a handle
 * or fill. A press or drag becomes a fraction of the track, then a value through ValueAt, and ends
 * in SetValue like a change made by code.
 */
#include "engine/ui/widgets/Slider.h"

namespace Engine {

void TrackControl::SetValue(float wanted) {
    const float before = value;
    SetValueWithoutNotify(wanted);
    // The comparison is made after clamping, so pushing on past an end raises nothing.
    if (const float after = value; after != before) onValueChanged.Raise(after);
}

void TrackControl::SetValueWithoutNotify(float wanted) {
    // NaN would pass through a clamp, so it is dropped and the old value kept.
    if (!std::isnan(wanted)) value = Constrain(wanted);
    Show();
}

void TrackControl::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    onUsed.Raise();
    const bool onHandle = handle && handle->ContainsScreenPoint(event.position);
    grabOffset = onHandle ? event.position - handle->ScreenBounds().Centre() : Vec2{};
    // A press beside the handle makes it jump there, with no grab offset.
    if (!onHandle) OnDrag(event);
}

void TrackControl::OnDrag(const PointerEvent& event) {
    const RectTransform& track = Track();
    const auto local = track.ScreenToLocal(event.position - grabOffset);
    if (!local) return;
    const int axis = Axis();
    const float fraction = InverseLerp(track.LocalRect().min[axis], track.LocalRect().max[axis], (*local)[axis]);
    SetValue(ValueAt(IsReversed() ? 1 - fraction : fraction));
}

void TrackControl::OnEnable() {
    Selectable::OnEnable();
    Show();
}

RectTransform& TrackControl::Track() const {
    return handle && handle->Parent() ? *handle->Parent() : GetRect();
}

void TrackControl::Span(RectTransform& part, float from, float to) const {
    Vec2 min = part.AnchorMin();
    Vec2 max = part.AnchorMax();
    // Reversed, a span from 0.2 to 0.5 becomes 0.5 to 0.8.
    min[Axis()] = IsReversed() ? 1 - to : from;
    max[Axis()] = IsReversed() ? 1 - from : to;
    part.SetAnchors(min, max);
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = std::max(min, max);
    // Setting the value again fits it to the new limits and redraws the parts even if it didn't
    // change.
    SetValue(Value());
}

float Slider::Constrain(float wanted) const {
    return std::clamp(wholeNumbers ? std::round(wanted) : wanted, minValue, maxValue);
}

void Slider::Show() {
    if (fill) Span(*fill, 0, NormalizedValue());
    if (handle) Span(*handle, NormalizedValue(), NormalizedValue());
}

RectTransform& Slider::Track() const {
    return !handle && fill && fill->Parent() ? *fill->Parent() : TrackControl::Track();
}

void Scrollbar::SetHandleSize(float share) {
    handleSize = Clamp01(share);
    Show();
}

float Scrollbar::ValueAt(float fraction) const {
    // The handle's middle can only travel between half a handle from either end. At a size of 0.2
    // that is 0.1 to 0.9, so a pointer at 0.3 gives 0.25.
    return InverseLerp(handleSize / 2, 1 - handleSize / 2, fraction);
}

void Scrollbar::Show() {
    const float start = Value() * (1 - handleSize);
    if (handle) Span(*handle, start, start + handleSize);
}

}  // namespace Engine
