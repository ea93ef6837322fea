#pragma once

#include <vector>

#include "engine/ui/RectTransform.h"
#include "game/views/BaseView.h"

// Simple transitions for a view's hooks. They follow a smoothstep in real time, and so run while the game is paused.
namespace Vrell::UI::ViewTransitions {

constexpr float DEFAULT_DURATION = 0.2f;

Engine::Routine Fade(Engine::Ref<Engine::CanvasGroup> group, float from, float to, float duration);
Engine::Routine Slide(Engine::Ref<Engine::RectTransform> rect, Engine::Vec2 from, Engine::Vec2 to, float duration);

/// Advances each transition once a frame, whatever it waits for, until all have ended.
Engine::Routine Parallel(std::vector<Engine::Routine> transitions);
Engine::Routine Parallel(Engine::Routine first, Engine::Routine second);

Engine::Routine FadeIn(BaseView& view, float duration = DEFAULT_DURATION);
Engine::Routine FadeOut(BaseView& view, float duration = DEFAULT_DURATION);

// Each moves the rectangle by its own width or height, to or from the anchored position (0, 0).
Engine::Routine SlideFromLeft(Engine::RectTransform& rect, float duration = DEFAULT_DURATION);
Engine::Routine SlideToLeft(Engine::RectTransform& rect, float duration = DEFAULT_DURATION);
Engine::Routine SlideFromRight(Engine::RectTransform& rect, float duration = DEFAULT_DURATION);
Engine::Routine SlideToRight(Engine::RectTransform& rect, float duration = DEFAULT_DURATION);
Engine::Routine SlideFromBottom(Engine::RectTransform& rect, float duration = DEFAULT_DURATION);
Engine::Routine SlideToBottom(Engine::RectTransform& rect, float duration = DEFAULT_DURATION);
Engine::Routine SlideFromTop(Engine::RectTransform& rect, float duration = DEFAULT_DURATION);
Engine::Routine SlideToTop(Engine::RectTransform& rect, float duration = DEFAULT_DURATION);

}  // namespace Vrell::UI::ViewTransitions
