#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Vrell::LevelArchitecture {

/// Sits on the player's vehicle and reports its collisions to the hub as hits, each obstacle at most once.
class ParkingHitDetector : public Engine::Component {
public:
    bool dontDetect = false;
    float hitCooldown = 1;  ///< Seconds after a hit in which nothing counts. What is touched then can count later.

    /// From a hit until any collision ends.
    bool IsCollided() const { return isCollided; }
    void ResetHitCooldown() { isAllowHit = true; }

protected:
    void OnCollisionBegan(const Engine::Collision& collision) override;
    void OnCollisionEnded(const Engine::Collision& collision) override;

private:
    std::vector<Engine::Ref<Engine::Collider>> _hitColliders;
    bool isAllowHit = true;
    bool isCollided = false;
};

}  // namespace Vrell::LevelArchitecture
