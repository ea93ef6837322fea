#pragma once

#include <vector>

#include "engine/motion/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace Vrell {

/// One look of the full-screen cover. Both sequences are new, playing and in real time; the second leaves the panels
/// inactive. A panel that is not set is skipped.
class TransitionEffectBase : public Engine::Component {
public:
    using Panel = Engine::Ref<Engine::RectTransform>;

    virtual Engine::Tween GetSwipeInSequence(float duration) = 0;
    virtual Engine::Tween GetSwipeOutSequence(float duration) = 0;

protected:
    /// The size of the panel's parent, or else of the screen.
    static Engine::Vec2 GetCanvasSize(const Engine::RectTransform& panel);
    static void ForceCenterPivotAndAnchor(Engine::RectTransform* rect);

    Engine::Tween NewSequence() const { return Engine::Tween::Sequence(*this).Unscaled(); }
    /// Panels that cross the screen from left to right, each a moment after the one before, and leave last first.
    Engine::Tween SlideIn(const std::vector<Panel>& panels, float duration) const;
    Engine::Tween SlideOut(const std::vector<Panel>& panels, float duration) const;
    /// Two halves that meet in the middle; `side` is -1 for the left one and 1 for the right.
    static Engine::Tween CloseHalf(Engine::RectTransform& half, float side, float duration);
    Engine::Tween OpenHalves(const Panel& left, const Panel& right, float duration, Engine::Ease ease) const;
};

class BasicSwipeEffect : public TransitionEffectBase {
public:
    Panel swipePanel;

    Engine::Tween GetSwipeInSequence(float duration) override { return SlideIn({swipePanel}, duration); }
    Engine::Tween GetSwipeOutSequence(float duration) override { return SlideOut({swipePanel}, duration); }
};

class TrailingRacingStripeEffect : public TransitionEffectBase {
public:
    Panel primaryPanel;
    Panel secondaryPanel;

    Engine::Tween GetSwipeInSequence(float duration) override { return SlideIn(Panels(), duration); }
    Engine::Tween GetSwipeOutSequence(float duration) override { return SlideOut(Panels(), duration); }

private:
    std::vector<Panel> Panels() const { return {primaryPanel, secondaryPanel}; }
};

class ChevronTripleLayerEffect : public TransitionEffectBase {
public:
    Panel primaryPanel;
    Panel secondaryPanel;
    Panel tertiaryPanel;

    Engine::Tween GetSwipeInSequence(float duration) override { return SlideIn(Panels(), duration); }
    Engine::Tween GetSwipeOutSequence(float duration) override { return SlideOut(Panels(), duration); }

private:
    std::vector<Panel> Panels() const { return {primaryPanel, secondaryPanel, tertiaryPanel}; }
};

/// Crosses from the bottom left corner to the top right.
class AngularDiamondEffect : public TransitionEffectBase {
public:
    Panel diamondPanel;

    Engine::Tween GetSwipeInSequence(float duration) override;
    Engine::Tween GetSwipeOutSequence(float duration) override;
};

class CurtainPullEffect : public TransitionEffectBase {
public:
    Panel leftCurtain;
    Panel rightCurtain;

    Engine::Tween GetSwipeInSequence(float duration) override;
    Engine::Tween GetSwipeOutSequence(float duration) override;
};

/// Two doors that slam shut and rattle.
class CargoTrailerDoorsEffect : public TransitionEffectBase {
public:
    Panel leftDoor;
    Panel rightDoor;
    float slamShakeStrength = 30;
    int slamShakeVibrato = 25;

    Engine::Tween GetSwipeInSequence(float duration) override;
    Engine::Tween GetSwipeOutSequence(float duration) override;
};

/// Falls from above, rattles, and is hoisted away.
class HeavyContainerDropEffect : public TransitionEffectBase {
public:
    Panel containerPanel;
    float slamShakeStrength = 50;
    int slamShakeVibrato = 20;

    Engine::Tween GetSwipeInSequence(float duration) override;
    Engine::Tween GetSwipeOutSequence(float duration) override;
};

/// Upright slats that turn shut one after another.
class VenetianBlindsEffect : public TransitionEffectBase {
public:
    std::vector<Panel> blindSlices;

    Engine::Tween GetSwipeInSequence(float duration) override;
    Engine::Tween GetSwipeOutSequence(float duration) override;
};

}  // namespace Vrell
