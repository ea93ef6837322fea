#pragma once

#include <vector>

#include "engine/motion/TimelinePlayer.h"
#include "engine/render/effects/ParticleSystem.h"

namespace Vrell::LevelArchitecture {

/// Mirrors whether a timeline is playing onto an object, its particles or its renderers.
class TimelineStateActivator : public Engine::Component {
public:
    enum class ActionType { ToggleObjectActive, PlayPauseParticleSystem, ToggleRendererAndEmission };

    Engine::Ref<Engine::TimelinePlayer> director;  ///< The nearest on or above this object when unset.
    ActionType action = ActionType::ToggleObjectActive;
    Engine::Ref<Engine::SceneObject> targetObject;  ///< This object when unset.

    void CacheComponents();
    void ApplyState(bool isPlaying);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    Engine::Ref<Engine::ParticleSystem> cachedParticleSystem;
    std::vector<Engine::Ref<Engine::Drawable>> cachedRenderers;
    bool wasPlaying = false;
};

}  // namespace Vrell::LevelArchitecture
