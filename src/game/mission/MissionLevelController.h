#pragma once

#include <vector>

#include "game/events/GameEnums.h"
#include "game/mission/MissionDirector.h"

namespace Vrell::LevelArchitecture::MissionSystem {

/// Starts the level that the profile has selected, and knows the running mission.
class MissionLevelController : public Engine::Component {
public:
    /// Directors placed in the scene, by level index, for levels that have no template.
    std::vector<Engine::Ref<MissionDirector>> missions;
    ModeType targetModeType{};
    bool startOnAwake = true;  ///< The bootstrapper clears it, and starts the level itself.

    /// The one created last.
    static MissionLevelController* Instance() { return instance; }

    /// The mission started here, or else the first listed one that is active.
    MissionDirector* ActiveMission();
    void SetActiveMission(MissionDirector* mission) { _activeMission = mission; }

    void InitializeSelectedMission();
    /// Starts one of `missions`; the first for an index outside the list.
    void PlayMission(int index);

protected:
    void OnCreate() override;

private:
    bool SpawnMission(int index);
    void Launch(MissionDirector& mission);

    static inline Engine::Ref<MissionLevelController> instance;
    Engine::Ref<MissionDirector> _activeMission;
};

}  // namespace Vrell::LevelArchitecture::MissionSystem
