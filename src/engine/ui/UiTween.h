#pragma once

#include <string>

#include "engine/motion/Tween.h"

namespace Engine {

class CanvasGroup;
class Graphic;
class Image;
class LayoutElement;
class RectTransform;
class Text;
class TrackControl;

/// Tweens of interface properties. The target of each is its first argument.
namespace UiTween {

/// These four change the anchored position.
Tween Move(RectTransform& rect, const Vec2& position, float seconds);
Tween MoveX(RectTransform& rect, float x, float seconds);
Tween MoveY(RectTransform& rect, float y, float seconds);
Tween ShakePosition(RectTransform& rect, float seconds, const Shake& shake);
/// Moves an object from where its parent's layout puts it, which stays true when the layout runs again.
Tween Nudge(LayoutElement& element, const Vec2& offset, float seconds);

Tween Fade(CanvasGroup& group, float alpha, float seconds);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fill(Image& image, float amount, float seconds);
/// The value of a slider or a scrollbar.
Tween Slide(TrackControl& control, float value, float seconds);
/// Sets ever longer beginnings of `text`, never splitting a character or a tag.
Tween Type(Text& label, std::string text, float seconds);

}  // namespace UiTween
}  // namespace Engine
