#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Vrell {

/// What the screens show of a vehicle. Each stat is given at its present stage, the next and the last.
struct CarStats {
    std::string carId;
    std::string displayName;
    int price = 0;
    bool isUnlocked = false;  ///< Always, for vehicle 0.
    float powerCurrent = 0;
    float powerNext = 0;
    float powerMax = 0;
    float handlingCurrent = 0;
    float handlingNext = 0;
    float handlingMax = 0;
    float brakesCurrent = 0;
    float brakesNext = 0;
    float brakesMax = 0;
};

/// Spends the player's coins and upgrades the vehicle on show. A stat is named "power", "handling" or "brakes", in
/// any letter case.
class CarDataManager : public Engine::Component {
public:
    static constexpr int kNotForSale = -1;

    // The prices of stages 1, 2 and 3.
    std::vector<int> powerCosts{10000, 25000, 50000};
    std::vector<int> handlingCosts{7500, 18000, 38000};
    std::vector<int> brakesCosts{6000, 15000, 30000};

    static CarDataManager* Instance() { return instance; }

    /// Nothing when the catalogue has no such vehicle.
    static std::optional<CarStats> GetActiveVehicleStats();
    /// Of the next stage; `kNotForSale` after the last, and for an unknown stat.
    int GetUpgradeCost(std::string_view statName) const;
    /// Tells the player when the coins do not suffice.
    bool UpgradeStat(std::string_view statName) const;

    static bool TrySpendCoins(int amount);
    static void AddCoins(int amount);
    /// Announces the balance.
    static void Init();

protected:
    void OnCreate() override;
    void OnFirstFrame() override { Init(); }

private:
    struct Stat;
    std::optional<Stat> FindStat(std::string_view statName) const;

    static inline Engine::Ref<CarDataManager> instance;
};

}  // namespace Vrell
