/*
 * A tween moves the slider to 1, and the label reads the slider each frame.
 */
#include "game/menus/widgets/TweenSliderVal.h"

#include <fmt/format.h>

#include "engine/ui/UiTween.h"

using namespace Engine;

namespace Vrell {

void TweenSliderVal::StartFill() {
    if (!theSlider) return;
    // The flag outlasts a fill that ends by itself, so the next start empties the bar too.
    if (isPlaying) {
        theTween.Complete();
        StopFill();
    }
    theTween = UiTween::Slide(*theSlider, 1, timeToFill);
    isPlaying = true;
}

void TweenSliderVal::StopFill() {
    theTween.Kill();
    if (theSlider) theSlider->SetValue(0);
    isPlaying = false;
}

void TweenSliderVal::OnFrame() {
    if (!theSlider || !LoadingPercentText) return;
    // Rounded up, so 0.001 already reads 1%.
    LoadingPercentText->SetText(fmt::format("{}%", static_cast<int>(std::ceil(Clamp01(theSlider->Value()) * 100))));
}

}  // namespace Vrell
