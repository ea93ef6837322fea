#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"

namespace Vrell::Testing {

enum class TesterVehicleType { Standard, Crane, Forklift };

struct TestVehicleConfig {
    std::string vehicleName;
    Engine::Template vehicleTemplate;
    TesterVehicleType hudType = TesterVehicleType::Standard;  ///< A forklift gets no panel.
};

/// A developer's harness: spawns one vehicle of a list with the panel that fits it, and cycles through the list by
/// the arrow keys or a debug panel. Its scene needs a global view stack.
class VehicleTester : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> spawnPoint;  ///< This object when unset.
    std::vector<TestVehicleConfig> testVehicles;

    void SpawnVehicle(int index);
    void NextVehicle() { Cycle(1); }
    void PreviousVehicle() { Cycle(-1); }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void Cycle(int step);
    void PushHUD(TesterVehicleType type);
    void DescribePanel();

    Engine::Ref<Engine::SceneObject> currentVehicleInstance;
    int currentIndex = 0;
    bool hasPushedHUD = false;
};

}  // namespace Vrell::Testing
