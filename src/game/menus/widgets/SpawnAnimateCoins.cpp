/*
 * All coins of a call are created at once around the start, and only their flights are staggered.
 * The list holds them so that one loop can destroy them together.
 */
#include "game/menus/widgets/SpawnAnimateCoins.h"

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"

using namespace Engine;

namespace Vrell {
namespace {

constexpr float kScatter = 10;
constexpr float kFlightSeconds = 2;
constexpr float kSecondsApart = 0.25f;

}  // namespace

void SpawnAnimateCoins::SpawnCoins() {
    if (!coinsIngleTemplate || !toSpawnLocation || !destinationLocation) return;
    // Coins that are gone leave empty references, which the last loop would otherwise follow.
    std::erase_if(coinsInst, [](const SceneObject* coin) { return !coin; });

    float lastArrival = 0;
    for (int i = 0; i < coinsCount; ++i) {
        const Vec3 scatter{Random::Shared().Range(-kScatter, kScatter), Random::Shared().Range(-kScatter, kScatter), 0};
        SceneObject& coin = coinsIngleTemplate.Instantiate(toSpawnLocation->Position() + scatter, {}, toSpawnLocation);
        const float delay = static_cast<float>(i) * kSecondsApart;
        Tween::Move(coin.GetTransform(), destinationLocation->Position(), kFlightSeconds)
            .SetEase(Ease::OutSine)
            .SetDelay(delay);
        coinsInst.emplace_back(coin);
        lastArrival = delay + kFlightSeconds;
    }
    // With 5 coins the last leaves after 4 * 0.25 = 1 second and arrives after 3, so 3 is the
    // delay for all, including coins left from an earlier call.
    for (SceneObject* coin : coinsInst) coin->Destroy(lastArrival);
}

}  // namespace Vrell
