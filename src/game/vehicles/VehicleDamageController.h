#pragma once

#include "game/utility/VrellSingleton.h"

namespace Vrell {

/// `hits / maxHits`. An allowance of 0 or less counts as 1: the first hit destroys.
constexpr float DamageRatio(int hits, int maxHits) {
    return static_cast<float>(hits) / static_cast<float>(std::max(maxHits, 1));
}

/// Counts the hits that the hub reports, announces the vehicle's destruction, and keeps the controls from the player
/// until it is repaired.
class VehicleDamageController : public Utils::VrellSingleton<VehicleDamageController> {
public:
    int maxHits = 8;
    int hitCounter = 0;  ///< Hits take it past `maxHits` too.

    /// What a health bar shows, in 0..1.
    float Health() const { return Engine::Clamp01(1 - DamageRatio(hitCounter, maxHits)); }

    /// Adds one hit.
    void hitCount();
    void resetHits() { SetHits(0); }
    /// Takes two hits off. It does not bring a destroyed vehicle back.
    void BonusHealth();
    void FreezeControls();
    void UnfreezeControls();

protected:
    void OnEnable() override;
    void OnFirstFrame() override { resetHits(); }
    void OnDisable() override;

private:
    void HandleOnVehicleHit() { hitCount(); }
    void SetHits(int hits);
};

}  // namespace Vrell
