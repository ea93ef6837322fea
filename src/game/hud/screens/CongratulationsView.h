#pragma once

#include <vector>

#include "engine/render/effects/ParticleSystem.h"
#include "game/views/VrellAnimatedView.h"

namespace Vrell::UI::GamePlay {

/// A celebration, which stays until its step pops it.
class CongratulationsView : public VrellAnimatedView {
public:
    std::vector<Engine::Ref<Engine::ParticleSystem>> particles;

    void OnPushed() override {
        VrellAnimatedView::OnPushed();
        for (Engine::ParticleSystem* system : particles) {
            if (system) system->Play();
        }
    }
};

}  // namespace Vrell::UI::GamePlay
