/*
 * Turns drags, wheel notches, scrollbar moves and a fading fling into one offset along the
 * content, measured from its left or top end. The offset isn't stored: it is read back from where
 * the content stands, and movement goes through ScrollTo, which keeps it between 0 and Range.
 * Pointer events move the content at once, while the late frame works out the fling's speed,
 * carries the content on after release and then brings the scrollbar into line.
 */
#include "engine/ui/widgets/ScrollView.h"

#include "engine/core/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/layout/Layout.h"

namespace Engine {
namespace {

constexpr float kFriction = 4;         ///< The rate at which a fling dies away, per second.
constexpr float kSpeedSmoothing = 20;  ///< The rate at which the fling's speed follows the pointer's.
constexpr float kSlowestFling = 10;    ///< Units a second.
constexpr float kSmallestHandle = 0.1f;
constexpr float kNegligible = 0.01f;

}  // namespace

float ScrollView::Position() const {
    return content ? InverseLerp(0, Range(), Offset()) : 0;
}

void ScrollView::SetPosition(float position) {
    if (!content) return;
    // Range and Offset read the rectangles as they stand, so layout has to be settled before them.
    Layout::Update();
    velocity = 0;
    ScrollTo(position * Range());
}

void ScrollView::OnDragBegin(const PointerEvent& /*event*/) {
    dragging = true;
    velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!content) return;
    // Both ends of the move are converted to the viewport's space, so the content keeps up with
    // the pointer at whatever scale the canvas has.
    const auto from = content->Parent()->ScreenToLocal(event.position - event.delta);
    const auto to = content->Parent()->ScreenToLocal(event.position);
    if (!from || !to) return;
    // The offset grows as the content moves left or up, hence the opposite signs for the two axes.
    const float distance = horizontal ? from->x - to->x : to->y - from->y;
    draggedThisFrame += distance;
    ScrollTo(Offset() + distance);
}

void ScrollView::OnDragEnd(const PointerEvent& /*event*/) {
    dragging = false;
}

void ScrollView::OnWheel(const PointerEvent& event) {
    velocity = 0;
    if (content) ScrollTo(Offset() - event.wheel * wheelStep);
}

void ScrollView::OnEnable() {
    if (scrollbar) scrollbar->onValueChanged.Subscribe(this, &ScrollView::FollowScrollbar);
}

void ScrollView::OnDisable() {
    if (scrollbar) scrollbar->onValueChanged.Unsubscribe(this, &ScrollView::FollowScrollbar);
    velocity = 0;
}

void ScrollView::OnLateFrame() {
    if (!content) return;
    Layout::Update();
    const float seconds = Time::UnscaledDelta();
    // Several drag events can fall in one frame, so their sum is taken and reset here, even when
    // the drag has already ended.
    const float dragged = std::exchange(draggedThisFrame, 0);
    if (dragging && seconds > 0) {
        // A pointer held still adds 0, which pulls the speed down, so pausing before release gives
        // little or no fling.
        velocity = Lerp(velocity, dragged / seconds, Damping(kSpeedSmoothing, seconds));
    } else {
        velocity = std::abs(velocity) < kSlowestFling ? 0 : velocity * (1 - Damping(kFriction, seconds));
    }
    // This runs during a drag as well, with no added distance, and so pulls the content back in
    // range if it has shrunk.
    ScrollTo(Offset() + (dragging ? 0 : velocity * seconds));
    UpdateScrollbar();
}

float ScrollView::DistanceTo(const RectTransform& item) const {
    const RectTransform& viewport = *content->Parent();
    Vec2 corner = item.LocalRect().At({0, 1});
    for (const Transform* step = &item.GetTransform(); step && step != &viewport.GetTransform(); step = step->Parent())
        corner += Vec2(step->LocalPosition());
    const Vec2 distance = corner - viewport.LocalRect().At({0, 1});
    return horizontal ? distance.x : -distance.y;
}

float ScrollView::Range() const {
    // Content of 1000 in a viewport of 400 can travel 600.
    const float excess = (content->Size() - content->Parent()->Size())[Axis()];
    return excess > kNegligible ? excess : 0;
}

void ScrollView::ScrollTo(float offset) {
    const float change = std::clamp(offset, 0.0f, Range()) - Offset();
    if (std::abs(change) < kNegligible) return;
    content->SetAnchoredPosition(content->AnchoredPosition() + (horizontal ? Vec2(-change, 0) : Vec2(0, change)));
}

float ScrollView::AsOnScrollbar(float fraction) const {
    const bool startsAtOtherEnd =
        scrollbar->direction == SlideDirection::RightToLeft || scrollbar->direction == SlideDirection::BottomToTop;
    return startsAtOtherEnd ? 1 - fraction : fraction;
}

void ScrollView::FollowScrollbar(float value) {
    // Without the flag, the scrollbar's answer to UpdateScrollbar would come back through
    // SetPosition and stop the fling.
    if (!movingScrollbar) SetPosition(AsOnScrollbar(value));
}

void ScrollView::UpdateScrollbar() {
    if (!scrollbar) return;
    const float range = Range();
    if (hideIdleScrollbar) scrollbar->Owner().SetActive(range > 0);
    // This is the viewport's share of the content: with a range of 600 and a size of 1000, 0.4.
    const float share = range > 0 ? std::max(1 - range / content->Size()[Axis()], kSmallestHandle) : 1;
    if (share != scrollbar->HandleSize()) scrollbar->SetHandleSize(share);

    const float value = AsOnScrollbar(Position());
    // Multiplying by the range turns the difference into units of travel. With nothing to scroll
    // it is 0, and the scrollbar's value stays as it was.
    if (std::abs(value - scrollbar->Value()) * range <= kNegligible) return;
    movingScrollbar = true;
    Guarded("a scrollbar's listener", [&] { scrollbar->SetValue(value); });
    movingScrollbar = false;
}

}  // namespace Engine
