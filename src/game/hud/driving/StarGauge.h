#pragma once

#include "engine/ui/Image.h"

namespace Vrell::UI::GamePlay::HUD {

/// Fills a row of three stars, if there is one, by a penalty in hits or seconds. A limit itself still earns its stars.
template <class Penalty>
void ShowStars(Engine::Image* gauge, Penalty penalty, Penalty threeStarLimit, Penalty twoStarLimit) {
    if (!gauge) return;
    const float stars = penalty <= threeStarLimit ? 3 : penalty <= twoStarLimit ? 2 : 1;
    gauge->SetFillAmount(stars / 3);
}

}  // namespace Vrell::UI::GamePlay::HUD
