/*
 * Maps the three mission moments, start, completion and failure, to spawning, switching objects,
 * feedbacks or sky changes. Each add-on keeps separate settings per moment, and its overrides
 * merely pass the matching one to a shared method. Spawning and feedbacks may be put off by a
 * routine, while object states and the sky are applied within the call itself.
 */
#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/mission/MissionDirectorAddon.h"
#include "game/world/sky/SkyboxChanger.h"

// The add-ons that do something when the mission starts, is completed or fails. Their delays are seconds of game time,
// drawn from a range.
namespace Vrell::LevelArchitecture::MissionSystem::Addons {

class ObjectSpawnMissionAddon : public MissionDirectorAddon {
public:
    // One object to spawn. An entry without a template is skipped, and `delayRange` counts only
    // while `useDelay` is set.
    struct SpawnConfig {
        Engine::Template template_;
        Engine::Ref<Engine::Transform> spawnPoint;  ///< Without one, the template keeps its own pose.
        bool parentToSpawnPoint = false;
        bool useDelay = false;
        Engine::Vec2 delayRange{0, 1};
    };

    std::vector<SpawnConfig> spawnOnStart;
    std::vector<SpawnConfig> spawnOnComplete;
    std::vector<SpawnConfig> spawnOnFailed;
    // When cleared, the spawned objects outlive this add-on.
    bool destroySpawnedOnDestroy = true;

    void OnMissionStart() override { SpawnObjects(spawnOnStart); }
    void OnMissionComplete() override { SpawnObjects(spawnOnComplete); }
    void OnMissionFailed() override { SpawnObjects(spawnOnFailed); }

    // May be called directly as well. Delayed entries appear later than undelayed ones, whatever
    // their place in the list, and each draws its own delay.
    void SpawnObjects(const std::vector<SpawnConfig>& configs);
    /// In the order in which they appeared, including those that have gone since.
    const std::vector<Engine::Ref<Engine::SceneObject>>& SpawnedInstances() const { return spawnedInstances; }

protected:
    void OnDestroy() override;

private:
    void ExecuteSpawn(const SpawnConfig& config);
    Engine::Routine SpawnWithDelayRoutine(SpawnConfig config);

    // Grows with every spawn and is not pruned, so entries must be tested before use.
    std::vector<Engine::Ref<Engine::SceneObject>> spawnedInstances;
};

// Sets all its targets to one state at each moment. No moment is left out: with the defaults the
// targets go on at the start and off on completion or failure.
class ObjectStateMissionAddon : public MissionDirectorAddon {
public:
    std::vector<Engine::Ref<Engine::SceneObject>> targets;
    bool activeOnStart = true;
    bool activeOnComplete = false;
    bool activeOnFailed = false;

    void OnMissionStart() override { SetTargetsState(activeOnStart); }
    void OnMissionComplete() override { SetTargetsState(activeOnComplete); }
    void OnMissionFailed() override { SetTargetsState(activeOnFailed); }

    // Passes over targets that are unset or gone. It is const because it changes the targets, not
    // the add-on.
    void SetTargetsState(bool state) const;
};

// Plays one feedback player at the moments whose flag is set; by default that is the start alone.
class FeedbackPlayerMissionAddon : public MissionDirectorAddon {
public:
    Engine::Ref<Engine::FeedbackPlayer> feedbackPlayer;
    bool playOnStart = true;
    bool playOnComplete = false;
    bool playOnFailed = false;
    bool useDelay = false;
    Engine::Vec2 delayRange{0, 1};

    void OnMissionStart() override { TriggerIf(playOnStart); }
    void OnMissionComplete() override { TriggerIf(playOnComplete); }
    void OnMissionFailed() override { TriggerIf(playOnFailed); }

    // Ignores the three flags, so a direct call plays even when all of them are off. With
    // `useDelay`, each call starts a wait of its own.
    void TriggerFeedbacks();

private:
    void TriggerIf(bool wanted);
    Engine::Routine PlayWithDelayRoutine();
};

// Hands a sky and rain pair to `SkyboxChanger` at each moment. A pair left at `None` is still
// passed on, so the changer decides what that means.
class SkyboxMissionAddon : public MissionDirectorAddon {
public:
    using SkyboxMode = Vrell::SkyboxMode;
    using RainToggle = Vrell::RainToggle;

    SkyboxMode startSkybox = SkyboxMode::None;
    RainToggle startRain = RainToggle::None;
    SkyboxMode completeSkybox = SkyboxMode::None;
    RainToggle completeRain = RainToggle::None;
    SkyboxMode failedSkybox = SkyboxMode::None;
    RainToggle failedRain = RainToggle::None;

    void OnMissionStart() override { ApplySettings(startSkybox, startRain); }
    void OnMissionComplete() override { ApplySettings(completeSkybox, completeRain); }
    void OnMissionFailed() override { ApplySettings(failedSkybox, failedRain); }

    // Static, as it needs nothing but its arguments; the text names the caller to the changer.
    static void ApplySettings(SkyboxMode sky, RainToggle rain) {
        SkyboxChanger::Apply("SkyboxMissionAddon", sky, rain);
    }
};

}  // namespace Vrell::LevelArchitecture::MissionSystem::Addons
