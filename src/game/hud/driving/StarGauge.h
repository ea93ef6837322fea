#pragma once

#include "engine/ui/Image.h"
#include "game/rules/StarCriteriaKinds.h"

namespace Vrell::UI::GamePlay::HUD {

/// Fills a row of three stars, if there is one, by a penalty in hits or seconds.
template <class Penalty>
void ShowStars(Engine::Image* gauge, Penalty penalty, Penalty threeStarLimit, Penalty twoStarLimit) {
    const int stars = LevelArchitecture::StarsWithin(penalty, threeStarLimit, twoStarLimit);
    if (gauge) gauge->SetFillAmount(static_cast<float>(stars) / 3);
}

}  // namespace Vrell::UI::GamePlay::HUD
