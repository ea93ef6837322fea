/*
 * Builds tweens out of a target, a getter and a setter for one of its properties. Most go through
 * Property, which binds the two accessors to the target and hands them to Tween::To. Properties
 * without a fitting pair of accessors get small lambdas instead, such as one axis of a position or
 * the offset of a layout element. Typing has no value to read back, so it runs a share from 0 to 1
 * and derives the visible text from that.
 */
#include "engine/ui/UiTween.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/text/Markup.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Slider.h"

namespace Engine::UiTween {
namespace {

/// Tweens the property behind a pair of accessors.
template <class Target, class Get, class Set, class Value>
Tween Property(Target& target, Get get, Set set, const Value& end, float seconds) {
    // Both accessors hold the target's address, so they act on the object itself and not on a
    // copy.
    return Tween::To(target, std::bind_front(get, &target), std::bind_front(set, &target), end, seconds);
}

Tween MoveAlong(RectTransform& rect, int axis, float end, float seconds) {
    const auto get = [axis](const RectTransform* moved) { return moved->AnchoredPosition()[axis]; };
    const auto set = [axis](RectTransform* moved, float value) {
        // The position is read again at each step and one axis replaced, so MoveX and MoveY can
        // run on the same rectangle together.
        Vec2 position = moved->AnchoredPosition();
        position[axis] = value;
        moved->SetAnchoredPosition(position);
    };
    return Property(rect, get, set, end, seconds);
}

}  // namespace

Tween Move(RectTransform& rect, const Vec2& position, float seconds) {
    return Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, position, seconds);
}

Tween MoveX(RectTransform& rect, float x, float seconds) {
    return MoveAlong(rect, 0, x, seconds);
}

Tween MoveY(RectTransform& rect, float y, float seconds) {
    return MoveAlong(rect, 1, y, seconds);
}

Tween ShakePosition(RectTransform& rect, float seconds, const Shake& shake) {
    return Tween::ShakeValue(rect, std::bind_front(&RectTransform::AnchoredPosition, &rect),
                             std::bind_front(&RectTransform::SetAnchoredPosition, &rect), seconds, shake);
}

Tween Nudge(LayoutElement& element, const Vec2& offset, float seconds) {
    const auto get = [](const LayoutElement* nudged) { return nudged->offset; };
    const auto set = [](LayoutElement* nudged, const Vec2& value) {
        nudged->offset = value;
        // The offset is a plain field, so writing it tells the layout nothing; without this call
        // the new value would wait for some other change.
        Layout::MarkDirty(nudged->GetRect());
    };
    return Property(element, get, set, offset, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return Tween::Field(group, group.alpha, alpha, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    const auto get = [](const Graphic* faded) { return faded->GetColor().a; };
    return Property(graphic, get, &Graphic::SetAlpha, alpha, seconds);
}

Tween Fill(Image& image, float amount, float seconds) {
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, amount, seconds);
}

Tween Slide(TrackControl& control, float value, float seconds) {
    return Property(control, &TrackControl::Value, &TrackControl::SetValue, value, seconds);
}

Tween Type(Text& label, std::string text, float seconds) {
    // Must come before the lambda, whose capture moves `text` away.
    auto ends = TypingSteps(text, label.Style().richText);
    const auto show = [&label, text = std::move(text), ends = std::move(ends)](float share) {
        // The clamp keeps the index in range when the share leaves 0..1. The cast rounds down:
        // with 5 ends, a share of 0.5 shows step 2, and the whole text appears only at 1.
        const auto step = static_cast<std::size_t>(Clamp01(share) * static_cast<float>(ends.size() - 1));
        label.SetText(std::string_view(text).substr(0, ends[step]));
    };
    return Tween::Between(label, 0.0f, 1.0f, seconds, show);
}

}  // namespace Engine::UiTween
