/*
 * Holds the player's vehicle in a registry shared by the whole program and raises signals as it
 * changes. Spawning sets up control and engine before it registers the vehicle, so listeners find
 * both settled. The registry is updated before any signal, so a listener that calls Active gets
 * the new answer.
 */
#include "engine/vehicle/PlayerVehicles.h"

#include <utility>

#include "engine/vehicle/VehicleSettings.h"

namespace Engine::PlayerVehicles {
namespace {

struct Registry {
    Ref<CarController> active;
    std::vector<Ref<CarController>> announced;
};

}  // namespace

CarController* Active() {
    return Service<Registry>().active;
}

CarController& Spawn(const Template& vehicle, const Vec3& position, const Quat& rotation, const SpawnOptions& options) {
    SceneObject& object = vehicle.Instantiate(position, rotation);
    auto* car = object.GetComponent<CarController>();
    if (!car) {
        object.DestroyNow();
        throw AbsentError("the template '" + vehicle.Name() + "' has no CarController on its root");
    }
    car->canControl = options.controllable;
    if (options.engineRunning) {
        car->StartEngine();
    } else {
        car->KillEngine();
    }
    if (options.registerAsPlayer) Register(*car);
    return *car;
}

void Register(CarController& vehicle) {
    auto& registry = Service<Registry>();
    // Destroyed vehicles read as null here; without this the list would grow with each respawn.
    std::erase(registry.announced, nullptr);
    const bool isNew =
        std::ranges::none_of(registry.announced, [&](const CarController* each) { return each == &vehicle; });
    if (isNew) registry.announced.emplace_back(vehicle);

    CarController* before = std::exchange(registry.active, vehicle);
    if (before != &vehicle) {
        // Its input would otherwise stay at the last values the driver gave.
        if (before) before->input = {};
        vehicleChanged.Raise();
    }
    registered.Raise(&vehicle);
    if (isNew) playerSpawned.Raise(&vehicle);
}

void Unregister(CarController& vehicle) {
    // Giving up a parked vehicle must not take away the one being driven.
    if (Active() != &vehicle) return;
    vehicle.input = {};
    Service<Registry>().active = nullptr;
    vehicleChanged.Raise();
}

void ApplyGearChoice(std::string_view choice) {
    if (choice != "Auto" && choice != "Semi-Auto" && choice != "Manual") return;
    // Semi-Auto gives true here and false below.
    VehicleSettings::Get().automaticGears = choice != "Manual";
    VehicleSettings::Get().autoReverse = choice == "Auto";
}

}  // namespace Engine::PlayerVehicles
