#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class CarController;
class ParticleSystem;
class PlayerCamera;
}  // namespace Engine

namespace Vrell {

/// The player's nitrous boost. It starts on the hub's request with at least half a tank, and burns until it is empty.
class NosController : public Engine::Component {
public:
    float forceAddon = 1000;                               ///< Newtons.
    float fillReductionFactor = 0.005f;                    ///< Fuel burnt in each physics step of a boost,
    float fillIncreaseFactor = 0.005f;                     ///< and regained in every other one.
    Engine::Ref<Engine::PlayerCamera> theCam;              ///< The active player camera, taken on enabling.
    Engine::Ref<Engine::ParticleSystem> toSpawnWithTyres;  ///< Optional; copied to both rear wheels.
    Engine::Ref<Engine::ParticleSystem> speedLines;        ///< Optional.

    static NosController* Instance() { return instance; }
    bool IsNosing() const { return nosing; }
    /// In 0..1.
    float NosFuel() const { return fuel; }

    void UseNOS();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnDisable() override;

private:
    void SetupCarFirstTime();
    void RevertToNormal();
    void ShowHideParticles(bool on);

    static inline Engine::Ref<NosController> instance;
    bool nosing = false;
    float fuel = 1;
    Engine::Ref<Engine::CarController> carController;
    float oldMinFov = 0;
    float oldMaxFov = 0;
    std::vector<Engine::Ref<Engine::ParticleSystem>> allNosParts;
};

}  // namespace Vrell
