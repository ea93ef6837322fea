#pragma once

#include "game/mission/MissionDirector.h"

namespace Vrell::LevelArchitecture::MissionSystem {

/// Takes part in a whole mission, whichever step is playing. It sits on the director's own object.
class MissionDirectorAddon : public Engine::Component {
public:
    Engine::Ref<MissionDirector> Director;

    virtual void Initialize(MissionDirector& director) { Director = director; }
    /// Whoever answers true holds the first step back, and must call `BeginStepExecution` when it is ready.
    virtual bool BlocksMissionStart() { return false; }
    virtual void OnMissionStart() {}
    /// Every frame, also before the first step and after the last.
    virtual void OnMissionUpdate() {}
    virtual void OnMissionComplete() {}
    virtual void OnMissionFailed() {}
};

}  // namespace Vrell::LevelArchitecture::MissionSystem
