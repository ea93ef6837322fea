#pragma once

#include <memory>
#include <string>

#include "engine/motion/TimelinePlayer.h"
#include "engine/ui/widgets/Slider.h"
#include "game/machines/InteractiveAnimController.h"
#include "game/mission/MissionStep.h"
#include "game/views/BaseView.h"

namespace Vrell::LevelArchitecture::MissionSystem {

/// Shows the hold button or the slider on top of the present control panel, until it ends in any way.
class InteractiveStep : public MissionStep {
public:
    Engine::SlideDirection sliderDirection = Engine::SlideDirection::LeftToRight;

    void EndStep() override;

protected:
    void ShowPanel(UI::GamePlay::HUD::InteractiveControlType type);

private:
    Engine::Ref<UI::BaseView> panel;
};

/// Completes when the player has worked a machine's animation to its end.
class InteractiveAnimStep : public InteractiveStep {
public:
    Engine::Ref<InteractiveAnimController> targetAnimController;
    std::string animationNameOverride;  ///< The controller's own when empty.

    void StartStep() override;
    void EndStep() override;

private:
    void HandleAnimationFinished() { CompleteStep(); }

    bool isInteracting = false;
};

}  // namespace Vrell::LevelArchitecture::MissionSystem

namespace Vrell::LevelArchitecture::MissionSystem::Steps {

/// Completes when the player has scrubbed a timeline to its end.
class InteractiveTimelineStep : public InteractiveStep {
public:
    Engine::Ref<Engine::TimelinePlayer> timelineDirector;  ///< The one on this object when unset.
    std::shared_ptr<Engine::Timeline> timelineOverride;    ///< Optional.
    float fillSpeed = 0.2f;                                ///< Progress a second: 1 takes a second in all.
    UI::GamePlay::HUD::InteractiveControlType controlType{};
    Engine::Ref<Engine::VirtualCamera> interactiveCamera;  ///< Optional; shown during the interaction.
    /// Optional. The player's vehicle is held here from the start on; wire `onStepComplete` to free it.
    Engine::Ref<Engine::Transform> vehicleParent;

    void StartStep() override;
    void UpdateStep() override;
    void EndStep() override;

protected:
    void OnCreate() override;
    void OnDisable() override { interaction.End(); }

private:
    Interaction interaction;
};

}  // namespace Vrell::LevelArchitecture::MissionSystem::Steps
