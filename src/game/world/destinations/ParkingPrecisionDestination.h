#pragma once

#include <vector>

#include "engine/render/MeshRenderer.h"
#include "game/utility/TriggerEvents.h"
#include "game/world/destinations/DestinationBase.h"

namespace Vrell {

/// A bay that counts only once the vehicle stands still in it, straight, and on every one of its detectors.
class ParkingPrecisionDestination : public DestinationBase {
public:
    std::vector<Engine::Ref<OnPlayerTriggerEvent>> allDetectors;
    std::vector<Engine::Ref<Engine::MeshRenderer>> allDetectorsMeshes;  ///< Hidden on completion.
    bool useAngleCheck = true;
    bool useReverseCheck = true;  ///< Refuse a vehicle that comes in facing against the zone.
    bool useSpeedCheck = true;

    /// How many detectors the vehicle is in. They are asked, because one that was silenced misses entries and exits.
    int hitColsCount() const;

protected:
    void OnPlayerEnteredZone(Engine::Collider& other) override;
    void OnColliderExited(Engine::Collider& other) override;
    void OnFrame() override;

private:
    /// Degrees between its heading and the zone's, the short way round.
    float YawError(const Engine::Transform& vehicle) const;
    void Park();

    bool startTimer = false;  ///< The vehicle is being judged in every frame.
    Engine::Ref<Engine::Transform> player;
    std::vector<Engine::Ref<Engine::Collider>> playerColliders;  ///< Those that are in the zone.
};

}  // namespace Vrell
