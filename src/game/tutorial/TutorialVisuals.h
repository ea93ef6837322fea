#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/RectTransform.h"

namespace Vrell::LevelArchitecture::MissionSystem::Tutorial {

/// Darkens its rectangle with four panels, its children, but for a hole around one control.
class TutorialSpotlight : public Engine::UiComponent {
public:
    Engine::Ref<Engine::RectTransform> topPanel;
    Engine::Ref<Engine::RectTransform> bottomPanel;
    Engine::Ref<Engine::RectTransform> leftPanel;
    Engine::Ref<Engine::RectTransform> rightPanel;
    Engine::Ref<Engine::RectTransform> centerVignettePanel;  ///< Optional. It fills the hole, and must take no input.
    float padding = 10;                                      ///< Around the target.
    Engine::Ref<Engine::RectTransform> debugTarget;          ///< The one focused on last.

    void FocusOn(Engine::RectTransform* target);

    // Aids for laying a spotlight out.
    void TestFocus();
    void SnapToCenterVignette();

private:
    Engine::Rect AreaOf(const Engine::RectTransform& target) const;
    void Surround(const Engine::Rect& hole) const;
    void Cover(Engine::RectTransform& panel, const Engine::Rect& area) const;
};

/// A hand that shows a gesture over and over while it is enabled. Its object needs a canvas group.
class UIHandTutorialAnimator : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> startPoint;
    Engine::Ref<Engine::RectTransform> targetPoint;  ///< Without one of its own, the hand taps.
    Engine::Vec3 startingRotation;
    Engine::Vec3 tapLocalOffset{0, -30, 0};

    // Seconds of game time.
    float tapMoveDuration = 0.2f;
    float fadeInDuration = 0.3f;
    float moveDuration = 1;
    float fadeOutDuration = 0.3f;
    float loopDelay = 0.5f;
    Engine::Ease moveEase = Engine::Ease::InOutSine;

    void SetPoints(Engine::RectTransform* start, Engine::RectTransform* target);
    void PlayAnimation();
    void PlayAnimation(Engine::RectTransform* start, Engine::RectTransform* target);

protected:
    void OnEnable() override { PlayAnimation(); }
    void OnDisable() override { animationSequence.Kill(); }

private:
    Engine::Tween Gesture() const;

    Engine::Tween animationSequence;
};

}  // namespace Vrell::LevelArchitecture::MissionSystem::Tutorial
