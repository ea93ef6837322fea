#pragma once

#include "engine/motion/Tween.h"
#include "engine/render/effects/LensFlare.h"

namespace Vrell {

/// Makes a flare swell and fade once a second while it is enabled.
class PulsingLensFlare : public Engine::Component {
public:
    static constexpr float MaxBrightness = 5;
    static constexpr float Speed = 0.5f;  ///< Seconds for half a pulse.

    Engine::Ref<Engine::LensFlare> flare;  ///< The one on its own object when unset.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Tween FadeTo(float brightness) const;

    Engine::Tween onSeq;
    Engine::Tween fadeOut;
};

}  // namespace Vrell
