#pragma once

#include "engine/motion/Tween.h"
#include "engine/ui/text/Text.h"
#include "engine/ui/widgets/Slider.h"

namespace Vrell {

/// A loading bar that fills in a set time whenever it is enabled, with the percentage on a label.
class TweenSliderVal : public Engine::Component {
public:
    Engine::Ref<Engine::Slider> theSlider;
    float timeToFill = 0;  ///< Seconds of game time.
    Engine::Ref<Engine::Text> LoadingPercentText;

    /// The first fill starts from the slider's value, and every later one from 0.
    void StartFill();
    /// Ends the fill and empties the bar.
    void StopFill();

protected:
    void OnEnable() override { StartFill(); }
    void OnFrame() override;

private:
    Engine::Tween theTween;
    bool isPlaying = false;
};

}  // namespace Vrell
