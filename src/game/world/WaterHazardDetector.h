#pragma once

#include <string>

#include "game/utility/Layers.h"

namespace Vrell::LevelArchitecture {

/// Asks for the player's vehicle to be put back on the road when it drives into the collider on this object.
class WaterHazardDetector : public Engine::Component {
public:
    std::string targetTag{kPlayerTag};
    float triggerCooldown = 1;  ///< Seconds of game time between two requests.

protected:
    void OnCreate() override;
    void OnColliderEntered(Engine::Collider& other) override;

private:
    float nextTriggerTime = 0;
};

}  // namespace Vrell::LevelArchitecture

namespace Vrell {

/// A water trigger without a cooldown: every collider of the player's that enters resets the vehicle.
class waterCollision : public Engine::Component {
public:
    void TriggerReset();

protected:
    void OnColliderEntered(Engine::Collider& other) override;
};

}  // namespace Vrell
