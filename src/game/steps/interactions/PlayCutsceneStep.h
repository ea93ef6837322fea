#pragma once

#include <memory>

#include "engine/motion/TimelinePlayer.h"
#include "game/events/GameEventListenerMB.h"
#include "game/mission/MissionStep.h"
#include "game/views/BaseView.h"

namespace Vrell::LevelArchitecture::MissionSystem {

/// Plays a timeline under the cutscene overlay, and binds its camera tracks to the scene's brain.
class PlayCutsceneStep : public MissionStep {
public:
    Engine::Ref<Engine::TimelinePlayer> timelineDirector;  ///< The one on this object when unset.
    std::shared_ptr<Engine::Timeline> timelineOverride;    ///< Optional.
    bool allowSkipping = true;

    void StartStep() override;
    void UpdateStep() override;
    void EndStep() override;

protected:
    void OnCreate() override;

private:
    void BindCameraBrain() const;
    void ShowOverlay();
    void LeaveCutscene();
    void OnTimelineStopped();
    void HandleCutsceneSkipped();

    Engine::Ref<UI::BaseView> activeCutsceneView;
};

/// Plays a cutscene when its event is raised, outside any mission.
class PlayCutsceneOnGameEvent : public GameEventListenerMB {
public:
    Engine::Ref<PlayCutsceneStep> cutsceneStep;  ///< The one on this object when unset.

    void OnEventRaised() override;

protected:
    void OnCreate() override;
};

}  // namespace Vrell::LevelArchitecture::MissionSystem
