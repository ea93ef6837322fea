#pragma once

#include "engine/scene/Template.h"

namespace Engine {
class ParticleSystem;
}

namespace Vrell {

/// Shows a vehicle's damage as smoke, then flames, then a wreck. Every effect is optional.
class VehicleDamageVisuals : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> smokeMain;  ///< From half the allowed hits.
    Engine::Ref<Engine::SceneObject> flameW1;    ///< These two from three quarters.
    Engine::Ref<Engine::SceneObject> flameW2;
    Engine::Ref<Engine::SceneObject> flameW3;  ///< These two at the very end.
    Engine::Ref<Engine::SceneObject> flameW4;
    Engine::Ref<Engine::ParticleSystem> destroyedParticleSystem;  ///< A copy of it plays on destruction;
    Engine::Template destroyedEffect;                             ///< without one, this is made instead.

    void UpdateVisuals(int hitCounter, int maxHits);
    void SetEffectsActive(bool smoke, bool flame1, bool flame2, bool flame3, bool flame4);
    void PlayDestroyedEffects();
    void StopDestroyedEffects();

protected:
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::SceneObject> spawnedDestroyedEffect;
};

}  // namespace Vrell
