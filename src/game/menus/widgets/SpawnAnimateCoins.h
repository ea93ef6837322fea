#pragma once

#include <vector>

#include "engine/scene/Template.h"

namespace Vrell {

/// Sends a string of coins flying from one place on the screen to another.
class SpawnAnimateCoins : public Engine::Component {
public:
    Engine::Template coinsIngleTemplate;
    Engine::Ref<Engine::Transform> toSpawnLocation;
    Engine::Ref<Engine::Transform> destinationLocation;
    int coinsCount = 0;

    /// All of the coins vanish when the last arrives.
    void SpawnCoins();

private:
    std::vector<Engine::Ref<Engine::SceneObject>> coinsInst;
};

}  // namespace Vrell
