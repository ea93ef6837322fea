#pragma once

#include <memory>
#include <string>

#include "engine/core/Asset.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace Vrell::LevelArchitecture::MissionSystem::Tutorial {

/// Names one control that can be explained. Two targets are the same when they are the same asset.
class TutorialTargetID : public Engine::Asset {
public:
    std::string description;
};
using TargetPtr = std::shared_ptr<TutorialTargetID>;

/// Where steps that ask for a hint, screens that can show one and controls that are used hear of each other. Every
/// operation ignores an absent id.
class TutorialRegistry {
public:
    TutorialRegistry() = delete;

    static inline Engine::StaticSignal<TargetPtr> OnTargetRegistered;
    static inline Engine::StaticSignal<TargetPtr> OnTargetInteracted;
    static inline Engine::StaticSignal<TargetPtr> OnTutorialRequested;
    static inline Engine::StaticSignal<TargetPtr> OnTutorialEnded;

    /// The control is on screen. Announced even when it was already.
    static void Register(const TargetPtr& id);
    static void Unregister(const TargetPtr& id);
    static bool IsTargetActive(const TargetPtr& id);

    static void NotifyInteracted(const TargetPtr& id);
    static void RequestTutorial(const TargetPtr& id);
    static void EndTutorial(const TargetPtr& id);
};

/// Counts a click on the button of its object as a use of the target.
class TutorialInteractTrigger : public Engine::Component {
public:
    TargetPtr targetID;

protected:
    void OnCreate() override;

private:
    void OnButtonClicked() const { TutorialRegistry::NotifyInteracted(targetID); }
};

}  // namespace Vrell::LevelArchitecture::MissionSystem::Tutorial
