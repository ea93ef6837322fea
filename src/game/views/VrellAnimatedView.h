#pragma once

#include "engine/motion/Tween.h"
#include "game/views/BaseView.h"

namespace Vrell {
class SequenceManager;
class SwipeTransitionManager;
}  // namespace Vrell

namespace Vrell::UI {

/// Base of the game's screens. It comes and goes behind the full-screen cover, or by fading, and plays its panels'
/// sequences when it shows. All of it runs in real time. A subclass's `OnPushed` calls this one first.
class VrellAnimatedView : public BaseView {
public:
    Engine::Ref<SequenceManager> sequenceManager;  ///< Optional.
    float transitionDuration = 0.3f;               ///< Seconds of a fade, and of the wait before input comes on.
    bool isInstantView = false;                    ///< Shows at once when pushed, and never uses the cover.

    void OnPushed() override;

protected:
    Engine::Routine OnEnterTransition() override;
    Engine::Routine OnExitTransition() override;
    Engine::Routine OnCulledTransition() override;
    Engine::Routine OnUnculledTransition() override;

private:
    /// Null when this view does without the cover.
    SwipeTransitionManager* Cover() const;
    Engine::Routine Reveal();
    void ShowAtOnce();
    void SetAlpha(float alpha);
    Engine::Tween FadeTo(float alpha);

    Engine::Tween fade;
};

}  // namespace Vrell::UI
