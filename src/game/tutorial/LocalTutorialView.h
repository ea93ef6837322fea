#pragma once

#include <vector>

#include "game/tutorial/TutorialRegistry.h"
#include "game/tutorial/TutorialVisuals.h"

namespace Vrell::LevelArchitecture::MissionSystem::Tutorial {

/// How one control is explained.
struct LocalTutorialStepConfig {
    TargetPtr targetID;
    Engine::Ref<Engine::RectTransform> spotlightTarget;
    Engine::Ref<Engine::RectTransform> handStartPoint;
    Engine::Ref<Engine::RectTransform> handTargetPoint;  ///< The start point again, for a tap.
    Engine::Vec3 handStartingRotation{};
};

/// Offers the hints for the controls of one screen while it is enabled, and shows the one that a step asks for.
class LocalTutorialView : public Engine::Component {
public:
    std::vector<LocalTutorialStepConfig> tutorialSteps;
    Engine::Ref<Engine::SceneObject> tutorialVisuals;  ///< A child that holds the spotlight and the hand.
    Engine::Ref<TutorialSpotlight> tutorialSpotlight;
    Engine::Ref<UIHandTutorialAnimator> handAnimator;
    bool hideOnInteract = true;  ///< Otherwise the hint stays until its step ends.
    Engine::Signal<> onStartTutorial;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleRequested(const TargetPtr& id);
    void HandleInteracted(const TargetPtr& id);
    void HandleEnded(const TargetPtr& id);

    TargetPtr activeID;
};

}  // namespace Vrell::LevelArchitecture::MissionSystem::Tutorial
