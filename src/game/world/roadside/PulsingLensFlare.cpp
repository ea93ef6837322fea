/*
 * Loops a flare's brightness up and down while enabled, and replaces the loop with a single fade
 * to 0 on disabling.
 */
#include "game/world/roadside/PulsingLensFlare.h"

#include "engine/scene/SceneObject.h"

using namespace Engine;

namespace Vrell {

void PulsingLensFlare::OnEnable() {
    if (!flare) flare = Require<LensFlare>();
    // A fade-out still running from the last disabling would pull against the new pulse.
    fadeOut.Kill();
    onSeq = Tween::Sequence(*this).Append(FadeTo(MaxBrightness)).Append(FadeTo(0)).SetLoops(Tween::kForever);
}

void PulsingLensFlare::OnDisable() {
    onSeq.Kill();
    if (flare) fadeOut = FadeTo(0);
}

Tween PulsingLensFlare::FadeTo(float brightness) const {
    return Tween::Field(*flare, flare->brightness, brightness, Speed);
}

}  // namespace Vrell
