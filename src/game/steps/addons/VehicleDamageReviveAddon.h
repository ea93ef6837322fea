#pragma once

#include "game/mission/MissionDirectorAddon.h"

namespace Vrell::LevelArchitecture::MissionSystem::Addons {

/// Sets how many hits the vehicle survives, and offers to revive it when it has been destroyed. That is only a pause:
/// the mission's step goes on afterwards.
class VehicleDamageReviveAddon : public MissionDirectorAddon {
public:
    int maxHits = 0;
    float reviveUIDelay = 1.5f;  ///< Seconds of game time in which the player watches the wreck.

    void OnMissionStart() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleOnVehicleDestroyed();
    void HandleOnVehicleRepaired();
    Engine::Routine VehicleDestroyedRoutine();

    bool isWrecked = false;  ///< Every further hit announces the destruction again, and must not repeat the offer.
    Engine::RoutineHandle pendingOffer;
};

}  // namespace Vrell::LevelArchitecture::MissionSystem::Addons
