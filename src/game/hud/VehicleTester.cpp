/*
 * Steps through a list of test vehicles, replacing the spawned instance and its panel each time.
 * The arrow keys and the debug buttons lead through Cycle, which wraps the index, to SpawnVehicle,
 * which clears the old pair before it builds the new one and calls PushHUD. The flag hasPushedHUD
 * links one spawn to the next by recording whether there is a panel to pop.
 */
#include "game/hud/VehicleTester.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/ui/DebugPanel.h"
#include "game/hud/machines/MachineHUDViews.h"
#include "game/views/GlobalViewStack.h"

using namespace Engine;
using namespace Vrell::UI::GamePlay::HUD;

namespace Vrell::Testing {

void VehicleTester::SpawnVehicle(int index) {
    if (currentVehicleInstance) currentVehicleInstance->Destroy();
    currentVehicleInstance = nullptr;
    UI::ViewStack* screens = UI::GlobalViewStack::Instance();
    // The exchange clears the flag as it reads it, so a following type that pushes no panel leaves
    // nothing to pop next time.
    if (screens && std::exchange(hasPushedHUD, false)) screens->Pop();

    const TestVehicleConfig& entry = testVehicles.at(index);
    Log::Info("VehicleTester: Spawning {}", entry.vehicleName);
    const Transform& place = spawnPoint ? *spawnPoint : GetTransform();
    // An entry without a template leaves the instance null, yet its panel is still pushed.
    if (entry.vehicleTemplate)
        currentVehicleInstance = entry.vehicleTemplate.Instantiate(place.Position(), place.Rotation());
    PushHUD(entry.hudType);
}

void VehicleTester::PushHUD(TesterVehicleType type) {
    UI::ViewStack* screens = UI::GlobalViewStack::Instance();
    if (!screens) {
        return Log::Error(
            "VehicleTester: GlobalViewStack.Instance is null! Make sure you have a GlobalViewStack in your tester "
            "scene.");
    }
    if (type == TesterVehicleType::Standard) hasPushedHUD = screens->Push<StandardVehicleHUDView>() != nullptr;
    if (type != TesterVehicleType::Crane) return;

    auto* panel = UI::ViewExtensions::Instant(screens->Push<InteractiveVehicleHUDView>());
    hasPushedHUD = panel != nullptr;
    // The panel stays up without a machine when there is no vehicle or none of its children is
    // one.
    if (!panel || !currentVehicleInstance) return;
    if (auto* machine = currentVehicleInstance->GetComponentInChildren<AxisSliderBinding::Machine>())
        panel->Setup(machine);
}

void VehicleTester::Cycle(int step) {
    const int count = static_cast<int>(testVehicles.size());
    if (count == 0) return;
    // Adding count keeps the sum from going negative: with 3 vehicles, stepping back from 0 gives
    // (0 - 1 + 3) % 3 = 2.
    currentIndex = (currentIndex + step + count) % count;
    SpawnVehicle(currentIndex);
}

void VehicleTester::OnFirstFrame() {
    DebugPanel::Create(Owner(), {10, 10}, {300, 200}, 20).onGui.Subscribe(this, &VehicleTester::DescribePanel);
    if (testVehicles.empty()) return Log::Warning("VehicleTester: No test vehicles assigned!");
    SpawnVehicle(currentIndex);
}

void VehicleTester::OnFrame() {
    if (Input::WasPressed(Key::Right)) NextVehicle();
    if (Input::WasPressed(Key::Left)) PreviousVehicle();
}

void VehicleTester::DescribePanel() {
    DebugPanel::Label("Vehicle Tester");
    if (testVehicles.empty()) return DebugPanel::Label("No test vehicles assigned.");
    DebugPanel::Label("Current: " + testVehicles.at(currentIndex).vehicleName);
    if (DebugPanel::Button("<< Prev")) PreviousVehicle();
    DebugPanel::SameLine();
    if (DebugPanel::Button("Next >>")) NextVehicle();
    DebugPanel::Label("Or use Left/Right Arrow Keys");
}

}  // namespace Vrell::Testing
